#include "appobj/kappschemeimpl.h"

#include "appobj/propertypaths.h"
#include "common/appconfig.h"
#include "common/text.h"

#include <lumora/appmgr.h>

namespace {

constexpr std::pair<const char *, AppMgr::AppSceneType> kSchemeTypes[] = {
    {"appCenter", AppMgr::appCenter},
    {"ribbonTab", AppMgr::ribbonTab},
    {"rightMenu", AppMgr::rightMenu},
    {"fileMenu", AppMgr::fileMenu},
    {"objectFloatMenu", AppMgr::objectFloatMenu},
    {"startpage", AppMgr::startpage},
    {"recommend", AppMgr::recommend},
    {"taskpane", AppMgr::taskpane},
};

QString iconPrefixOf(const QString &key)
{
    static const QHash<QString, QString> schemeIconPrefixTable{
        {"appCenterIcon", "app"},   {"recommendIcon", "common"}, {"appStarIcon", "nav"},
        {"quickAccessIcon", "nav"}, {"appMarketIcon", "nav"},    {"appNavIcon", "nav"},
        {"icon", "appcmd"},         {"taskpaneCmdIcon", "task"},
    };
    return schemeIconPrefixTable.value(key, "common");
}

} // namespace

KAppSchemeImpl::KAppSchemeImpl(const QJsonObject &schemeJson)
{
    read(schemeJson);
}

bool KAppSchemeImpl::parseScheme(const QJsonObject &schemeJson)
{
    if (appConfigNumber(schemeJson["buildId"]) == buildId())
        return false;
    read(schemeJson);
    return true;
}

void KAppSchemeImpl::read(const QJsonObject &schemeJson)
{
    id = appConfigNumber(schemeJson["schemeId"]);

    QVariantMap iconCollection;
    data = appConfigJsonToVariant(schemeJson, &iconCollection);
    iconKeys = pathsOf(iconCollection);
    for (const QString &key : qAsConst(iconKeys)) {
        if (const QStringList urls = iconUrlsAt(key, iconCollection); !urls.isEmpty())
            icons.add(iconPrefixOf(key), key, QString::number(id), urls);
    }
}

int KAppSchemeImpl::schemeType() const
{
    const QString typeName = getPropertyString("schemeType");
    for (const auto &[name, type] : kSchemeTypes) {
        if (equalsIgnoringCase(typeName, name))
            return type;
    }
    return 0;
}

QStringList KAppSchemeImpl::keys() const
{
    return pathsOf(data);
}

QVariant KAppSchemeImpl::getProperty(const QString &key, const QVariant &defaultValue) const
{
    if (key.isEmpty())
        return defaultValue;
    if (iconKeys.contains(key) && icons.iconNames.contains(key))
        return icons.iconNames.value(key);
    const QVariant value = getValueByPath(key, data);
    return value.isNull() ? defaultValue : value;
}

QString KAppSchemeImpl::getPropertyString(const QString &key, const QString &defaultValue) const
{
    return getProperty(key, defaultValue).toString();
}

QStringList KAppSchemeImpl::getIconUrls(const QString &iconName) const
{
    return icons.iconUrls.value(iconName);
}
