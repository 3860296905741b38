// How KAppObjv2Impl reads and answers from the sectioned description of the second generation.

#include "appobj/kappobjv2impl.h"

#include "appobj/kappschemeimpl.h"
#include "appobj/propertypaths.h"
#include "common/appconfig.h"
#include "common/json.h"

#include <lumora/appmgr.h>

#include <utility>

namespace {

/// The paths of the first generation's property names. Every other name is its own path.
const QHash<QString, QString> &propertyPathMapV2()
{
    static const QHash<QString, QString> paths{
        {"id", "appId"},
        {"name", "appName"},
        {"type", "appClassify.appType"},
        {"scenes", "dependEnv"},
        {"description", "appDesc"},
        {"webappUrl", "appClassify.webAppUrl"},
        {"webappTitle", "corvenaPageSetting.pageTitle"},
        {"pageType", "corvenaPageSetting.pageType"},
        {"webappPolicy", "webSetting.webAppPolicy"},
        {"webappNeedUpdateCookie", "webSetting.webAppNeedUpdateCookie"},
        {"webappContextMenu", "corvenaPageSetting.pageShowContextMenu"},
        {"webappCookieValidity", "webSetting.webAppCookieValidity"},
        {"pluginName", "appClassify.pluginName"},
        {"dependPlugins", "appClassify.dependPlugins"},
        {"launcherDll", "appClassify.launcherDll"},
        {"launchType", "appClassify.launcherType"},
        {"launcherType", "appClassify.launcherType"},
        {"componentLauncherType", "componentSetting.componentLauncherType"},
        {"singleton", "appFrameworkSetting.singleton"},
        {"withDoc", "appFrameworkSetting.useDocOpenApi"},
        {"AppSLevel", "webSetting.appSLevel"},
        {"hideTpTitle", "appFrameworkSetting.hideTpTitle"},
        {"entryDll", "appClassify.entryDll"},
        {"macBinPathUseDefault", "appClassify.macBinPathUseDefault"},
        {"entryPoint", "appClassify.entryPoint"},
        {"instanceId", "appClassify.instanceId"},
        {"suffixsDescription", "componentSetting.suffixsDescription"},
        {"supportedNewdoc", "componentSetting.supportedNewdoc"},
        {"supportedSuffixs", "componentSetting.supportedSuffixs"},
        {"customEntryWidget", "componentSetting.customEntryWidget"},
        {"preNewdocRunApp", "componentSetting.preNewdocRunApp"},
        {"needLogin", "runningSetting.needLogin"},
        {"needPrivilege", "runningSetting.needPrivilege"},
        {"blockusage", "blockUsage"},
        {"scriptId", "extends.scriptId"},
        {"container", "appFrameworkSetting.container"},
        {"frmtype", "appFrameworkSetting.frmtype"},
        {"wndsize", "runningSetting.wndsize"},
        {"wndsizeForHighdpi", "runningSetting.wndsizeForHighdpi"},
        {"switchskin", "appFrameworkSetting.switchSkin"},
        {"multiple_instance", "appFrameworkSetting.multiple_instance"},
        {"lauchNullParent", "appFrameworkSetting.lauchNullParent"},
    };
    return paths;
}

/// Whether the section's build number differs from `stored`, which then takes it.
bool takeNewBuild(const QJsonObject &section, std::optional<qint64> &stored)
{
    const qint64 build =
        truncatedInteger(section[section.contains("build_id") ? "build_id" : "buildId"]);
    return std::exchange(stored, build) != build;
}

} // namespace

void KAppObjv2Impl::parseAppInfoV2(const QJsonObject &appJson)
{
    const QJsonObject baseInfo = jsonObjectOrText(appJson["baseInfo"]);
    if (baseInfo.isEmpty())
        return;
    appId = baseInfo["appId"].toString();
    if (takeNewBuild(baseInfo, baseBuildId))
        readSection(baseInfo);

    const QJsonObject runEnvInfo = jsonObjectOrText(appJson["runEnvInfo"]);
    if (runEnvInfo.isEmpty())
        return;
    if (state == AppLoadState::Initial && takeNewBuild(runEnvInfo, runEnvBuildId)) {
        mergedExtends.insert(readSection(runEnvInfo).value("extends").toMap());
        properties.insert("extends", mergedExtends);
    }

    parseSchemes(appJson["schemes"].toArray());
    if (!properties.contains("enableSearch"))
        properties.insert("enableSearch", true);
}

QVariantMap KAppObjv2Impl::readSection(const QJsonObject &section)
{
    QVariantMap sectionIcons;
    const QVariantMap values = appConfigJsonToVariant(section, &sectionIcons);
    properties.insert(values);
    iconCollection.insert(sectionIcons);

    iconKeys += pathsOf(sectionIcons);
    iconKeys.removeDuplicates();
    for (const QString &key : qAsConst(iconKeys))
        icons.add("common", key, appId, iconUrlsAt(key, iconCollection));
    return values;
}

void KAppObjv2Impl::parseSchemes(const QJsonArray &list)
{
    for (const QJsonValue &element : list) {
        const QJsonObject json = jsonObjectOrText(element);
        const qint64 schemeId = truncatedInteger(json["schemeId"]);
        if (schemeId == 0)
            continue;

        QSharedPointer<KAppSchemeImpl> &scheme = schemes[schemeId];
        if (scheme)
            scheme->parseScheme(json);
        else
            scheme = QSharedPointer<KAppSchemeImpl>::create(json);

        QList<qint64> &idsOfType = schemeIdsByType[scheme->schemeType()];
        if (!idsOfType.contains(schemeId))
            idsOfType << schemeId;
    }
}

bool KAppObjv2Impl::loadPluginRunInfo()
{
    QJsonObject runInfos;
    if (!readPluginFile("runinfo.json", runInfos))
        return false;
    const QJsonValue runInfo = runInfos.value(runInfos.contains(appId) ? appId : "common");
    if (!runInfo.isUndefined())
        properties.insert("plgRunInfo", runInfo.toVariant());
    return true;
}

QVariantMap KAppObjv2Impl::pluginRunInfo() const
{
    return properties.value(QStringLiteral("plgRunInfo")).toMap();
}

QVariant KAppObjv2Impl::getProperty(const char *name, const QVariant &defaultValue) const
{
    const QString key(name);
    if (const QVariant overridden = pluginRunInfo().value(key); !overridden.isNull())
        return overridden;

    const QString path = propertyPathMapV2().value(key, key);
    if (const auto iconName = icons.iconNames.find(path); iconName != icons.iconNames.end())
        return *iconName;

    for (const QVariantMap *source : {&mergedExtends, &properties}) {
        if (const QVariant value = getValueByPath(path, *source); !value.isNull())
            return value;
    }
    return defaultValue;
}

QStringList KAppObjv2Impl::getPropertyList(const char *name) const
{
    return configTextList(getProperty(name));
}

QVariant KAppObjv2Impl::getActualCmd(const QString &action) const
{
    const QVariantList commands = pluginRunInfo().value("actualCmd").toList();
    for (const QVariant &command : commands) {
        const QVariant own = command.toMap().value("action");
        if (own.isValid() && own.toString().compare(action, Qt::CaseInsensitive) == 0)
            return command;
    }
    return {};
}

QStringList KAppObjv2Impl::getIconUrls(const QString &iconName) const
{
    return icons.iconUrls.value(iconName);
}

QSharedPointer<KAppScheme> KAppObjv2Impl::getScheme(int schemeType, const QString &action) const
{
    for (const qint64 schemeId : schemeIdsByType.value(schemeType)) {
        if (const auto scheme = getSchemeById(schemeId); scheme->action() == action)
            return scheme;
    }
    return {};
}

QSharedPointer<KAppScheme> KAppObjv2Impl::getSchemeById(qint64 schemeId) const
{
    return schemes.value(schemeId);
}

QList<QSharedPointer<KAppScheme>> KAppObjv2Impl::getSchemes(int schemeType) const
{
    QList<QSharedPointer<KAppScheme>> found;
    for (const auto &scheme : schemes) {
        if (scheme->schemeType() == schemeType)
            found << scheme;
    }
    return found;
}

KAppInfoRecord KAppObjv2Impl::getAppInfo(const QString &action) const
{
    KAppInfoRecord info;
    info.appId = id();
    info.entryId = makeEntryId(id(), action);
    info.name = name();
    info.description = description();
    info.action = action;
    info.webAppUrl = getPropertyString("appClassify.webAppUrl");
    info.defaultIcon = defIcon();

    const QSharedPointer<KAppScheme> scheme = getScheme(AppMgr::appCenter, action);
    if (!scheme)
        return info;

    info.schemeData = scheme->schemeId();
    if (const QString text = scheme->text(); !text.isEmpty())
        info.name = text;
    if (const QString text = scheme->getPropertyString("appDesc"); !text.isEmpty())
        info.description = text;
    info.centerIcon = scheme->getPropertyString("appCenterIcon");
    info.navigationIcon = info.starIcon = scheme->getPropertyString("appStarIcon");
    info.quickAccessIcon = scheme->getPropertyString("quickAccessIcon");
    info.marketIcon = scheme->getPropertyString("appMarketIcon");
    info.centerIconUrl = scheme->getIconUrls(info.centerIcon).value(0);
    info.navigationIconUrl = scheme->getIconUrls(info.navigationIcon).value(0);
    info.marketIconUrl = scheme->getIconUrls(info.marketIcon).value(0);
    return info;
}
