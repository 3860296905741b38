#pragma once

#include "appobj/kappobjbase.h"
#include "appobj/registeredicons.h"

#include <optional>

class KAppSchemeImpl;

/// An app of the second generation, described in the sections "baseInfo", "runEnvInfo" and
/// "schemes". It answers to the first generation's property names too.
/// A child of the manager; GUI thread.
class KAppObjv2Impl : public KAppObjBase
{
    Q_OBJECT

public:
    KAppObjv2Impl(QObject *parent, const QJsonObject &appJson);

    /// Reads the sections and schemes whose build number changed. Nothing is removed, and
    /// "runEnvInfo" is no longer read once the app has been validated.
    void updateAppJson(const QJsonObject &appJson) { parseAppInfoV2(appJson); }

    bool run(KAppContext &context) override;

    QString id() const override { return appId; }
    QString name() const override { return getPropertyString("name"); }
    QString type() const override { return getPropertyString("type"); }
    QString description() const override { return getPropertyString("description"); }
    QString pluginName() const override { return getPropertyString("pluginName"); }
    QStringList dependPlugins() const override { return getPropertyList("dependPlugins"); }
    QString developer() const override { return getPropertyString("developer"); }
    QString defIcon() const override { return getPropertyString("defIcon"); }
    QString feedbackId() const override { return getPropertyString("feedbackId"); }
    QStringList envCategory() const override { return getPropertyList("ruvEnv.category"); }
    QStringList envLang() const override { return getPropertyList("ruvEnv.lang"); }
    QStringList envPlatform() const override { return getPropertyList("ruvEnv.platform"); }
    QString alias() const override { return getPropertyString("params.alias"); }

    QStringList getIconUrls(const QString &iconName) const override;

    QSharedPointer<KAppScheme> getScheme(int schemeType, const QString &action) const override;
    QSharedPointer<KAppScheme> getSchemeById(qint64 schemeId) const override;
    QList<QSharedPointer<KAppScheme>> getSchemes(int schemeType) const override;

    KAppInfoRecord getAppInfo(const QString &action) const override;
    QVariant getActualCmd(const QString &action) const override;
    /// `name` is a path or a first-generation name. The plugin's "runinfo.json" has the last word,
    /// and an icon's key reads as the name under which the icon is registered.
    QVariant getProperty(const char *name, const QVariant &defaultValue = {}) const override;
    QVariantMap extends() const override { return mergedExtends; }

    // What only the first generation describes.
    QList<KAppCmdEntry> entrys() const override { return {}; }
    KAppCmdEntry entry(const QString &) const override { return {}; }
    KAppCmdDisplay display(const QString &) const override { return {}; }
    QVariant displayValue(const QString &, const QString &) const override { return {}; }
    QJsonObject callChain(const QString &) const override { return {}; }
    QString callChainType(const QString &) const override { return {}; }

protected:
    void readPluginDescription() override;

private:
    void parseAppInfoV2(const QJsonObject &appJson);
    QVariantMap readSection(const QJsonObject &section);
    void parseSchemes(const QJsonArray &list);
    bool loadPluginRunInfo();
    QVariantMap pluginRunInfo() const;
    QStringList getPropertyList(const char *name) const;

    IKAppLoader *creatLoaderObj(const QString &plugin, const QString &dll);
    /// Runs the app's offline announcement, if it has one; the app may be gone afterwards.
    /// False when that announcement is open already.
    bool checkAppOffline(const KAppContext &context);
    QVariantMap entrySwitches(QVariantMap switches) const;

    bool offlineDialogShowing = false;
    std::optional<qint64> baseBuildId;
    std::optional<qint64> runEnvBuildId;
    QString appId;
    QVariantMap properties;
    QVariantMap mergedExtends;
    QVariantMap iconCollection;
    QStringList iconKeys;
    RegisteredIcons icons;
    QMap<qint64, QSharedPointer<KAppSchemeImpl>> schemes;
    QHash<int, QList<qint64>> schemeIdsByType;
};
