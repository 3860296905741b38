// How KAppObjImpl reads and answers from the flat description of the first generation.

#include "appobj/kappobjimpl.h"

#include "common/appconfig.h"
#include "common/json.h"
#include "common/text.h"

#include <vantor/quillon.h>

#include <QMetaProperty>

namespace {

/// The JSON keys that stand for another name. Every other key is its own name.
const QHash<QString, QString> &propertyKeyMapV1()
{
    static const QHash<QString, QString> map = [] {
        QHash<QString, QString> names{
            {"plugin_type", "type"},
            {"sub_type", "cornerType"},
            {"plugin_name", "pluginName"},
            {"depend_plugins", "dependPlugins"},
            {"search_keywords", "searchKeywords"},
            {"need_login", "needLogin"},
            {"enable_search", "enableSearch"},
            {"appcenter_icon", "appcenterIcon"},
            {"appcenter_recommand_icon", "appcenterRecommandIcon"},
            {"navigation_icon", "navigationIcon"},
            {"component_icon", "componentIcon"},
            {"scene_entry_icon", "sceneEntryIcon"},
            {"launcher_type", "launcherType"},
            {"component_launcher_type", "componentLauncherType"},
            {"entry_point", "entryPoint"},
            {"entry_dll", "entryDll"},
            {"instance_id", "instanceId"},
            {"launcher_dll", "launcherDll"},
            {"script_id", "scriptId"},
            {"supported_suffixs", "supportedSuffixs"},
            {"suffixs_description", "suffixsDescription"},
            {"supported_newdoc", "supportedNewdoc"},
            {"custom_entry_widget", "customEntryWidget"},
            {"page_type", "pageType"},
            {"webapp_url", "webappUrl"},
            {"webapp_title", "webappTitle"},
            {"webapp_policy", "webappPolicy"},
            {"webapp_need_update_cookie", "webappNeedUpdateCookie"},
            {"webapp_show_context_menu", "webappContextMenu"},
            {"webapp_cookie_validity", "webappCookieValidity"},
            {"target_cmd", "targetCmd"},
            {"cmd_info", "cmdInfo"},
            {"enable_search_on_cloud_offline", "enSearchOnCloudOffline"},
            {"need_privilege", "needPrivilege"},
        };
        if (vantor::quillon::support("AppCenterAddProperty")) {
            names.insert("invoke_auth_check", "invokeAuthCheck");
            names.insert("payment_src_startpage", "paymentSrcStartPage");
            names.insert("payment_src_startpage_left", "paymentSrcStartPageLeft");
        }
        return names;
    }();
    return map;
}

/// Not valid for a name that is no property.
QMetaProperty propertyNamed(const QString &name)
{
    static const QHash<QString, QMetaProperty> properties = [] {
        QHash<QString, QMetaProperty> all;
        const QMetaObject &meta = KAppObjImpl::staticMetaObject;
        for (int i = 0; i < meta.propertyCount(); ++i)
            all.insert(meta.property(i).name(), meta.property(i));
        return all;
    }();
    return properties.value(name);
}

/// Not valid when the property is to keep what it has.
QVariant propertyValue(int type, const QJsonValue &value)
{
    switch (type) {
    case QMetaType::Bool:
        return value.toBool();
    case QMetaType::Int:
        return value.toInt();
    case QMetaType::QString:
        return translateConfigText(value.toString());
    default:
        QStringList texts = stringsOf(value);
        if (texts.isEmpty() || (texts.size() == 1 && texts.first().isEmpty()))
            return {};
        for (QString &text : texts)
            text = translateConfigText(text);
        return texts;
    }
}

QVariantMap extendsOf(const QJsonValue &value)
{
    QVariantMap map = value.toObject().toVariantMap();
    for (QVariant &entry : map) {
        if (entry.type() == QVariant::String)
            entry = translateConfigText(entry.toString());
    }
    return map;
}

} // namespace

void KAppObjImpl::applyJsonProperties(const QJsonObject &json)
{
    for (auto member = json.begin(); member != json.end(); ++member) {
        const QString key = member.key();
        const QString name = propertyKeyMapV1().value(key, key);
        const QMetaProperty property = propertyNamed(name);

        if (equalsIgnoringCase(name, "extends"))
            mergeExtends(extendsOf(*member));
        else if (!property.isValid())
            fields.extends.insert(name, member.value().toVariant());
        else if (const QVariant value = propertyValue(property.userType(), *member);
                 value.isValid())
            property.write(this, value);
    }
    deriveMarketIcon();
}

void KAppObjImpl::deriveMarketIcon()
{
    for (const auto &[iconName, url] : listedIcons()) {
        if (iconName.startsWith(QLatin1String("appmarket_")))
            fields.extends.insert("appMarketIcon", iconName);
    }
}

QList<QPair<QString, QString>> KAppObjImpl::listedIcons() const
{
    QList<QPair<QString, QString>> icons;
    const QVariantList listed = fields.extends.value(QStringLiteral("icon_url")).toList();
    for (const QVariant &element : listed) {
        const QVariantMap icon = element.toMap();
        if (const QString name = icon.value(QStringLiteral("iconName")).toString(); !name.isEmpty())
            icons.append({name, icon.value(QStringLiteral("url")).toString()});
    }
    return icons;
}

QVariant KAppObjImpl::getProperty(const char *name, const QVariant &defaultValue) const
{
    const QString key(name);
    if (const QMetaProperty property = propertyNamed(key); property.isValid())
        return property.read(this);
    const QVariant value = fields.extends.value(key);
    return value.isNull() ? defaultValue : value;
}

KAppInfoRecord KAppObjImpl::getAppInfo(const QString &) const
{
    const auto urlOf = [icons = listedIcons()](const QString &wanted) {
        for (const auto &[iconName, url] : icons) {
            if (iconName == wanted)
                return url;
        }
        return QString();
    };

    KAppInfoRecord info;
    info.appId = info.entryId = id();
    info.name = name();
    info.description = fields.description;
    info.centerIcon = fields.appcenterIcon;
    info.navigationIcon = info.quickAccessIcon = fields.navigationIcon;
    info.starIcon = info.defaultIcon = fields.navigationIcon;
    info.marketIcon = "appmarket_" + id();
    info.centerIconUrl = urlOf(info.centerIcon);
    info.navigationIconUrl = urlOf(info.navigationIcon);
    info.marketIconUrl = urlOf(info.marketIcon);
    return info;
}

QList<QJsonObject> KAppObjImpl::targetCmdList(const char *list) const
{
    return objectsOf(QJsonObject::fromVariantMap(getProperty("targetCmd").toMap()).value(list));
}

QJsonObject KAppObjImpl::targetCmdItem(const char *list, const QString &itemId) const
{
    for (const QJsonObject &item : targetCmdList(list)) {
        if (item["id"].toString() == itemId)
            return item;
    }
    return {};
}

QList<KAppCmdEntry> KAppObjImpl::entrys() const
{
    QList<KAppCmdEntry> entries;
    for (const QJsonObject &item : targetCmdList("entrys")) {
        const KAppCmdEntry command{item["name"].toString(), item["displayId"].toString(),
                                   item["callChainId"].toString()};
        if (!command.displayId.isEmpty() || !command.callChainId.isEmpty())
            entries << command;
    }
    return entries;
}

KAppCmdEntry KAppObjImpl::entry(const QString &name) const
{
    for (const KAppCmdEntry &command : entrys()) {
        if (command.name == name)
            return command;
    }
    return {};
}

KAppCmdDisplay KAppObjImpl::display(const QString &displayId) const
{
    const QJsonObject item = targetCmdItem("displays", displayId);
    return {item["id"].toString(), item["description"].toString(), item["icon"].toString(),
            item["text"].toString()};
}

QVariant KAppObjImpl::displayValue(const QString &displayId, const QString &key) const
{
    return targetCmdItem("displays", displayId).value(key).toVariant();
}

QJsonObject KAppObjImpl::callChain(const QString &callChainId) const
{
    return targetCmdItem("callchains", callChainId);
}

QString KAppObjImpl::callChainType(const QString &callChainId) const
{
    return callChain(callChainId).value("type").toString();
}
