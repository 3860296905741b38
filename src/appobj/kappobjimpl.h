#pragma once

#include "appobj/kappobjbase.h"

/// An app of the first generation, described by one flat JSON object. The well-known keys fill
/// the Qt properties, and all others go into `extends`. A child of the manager; GUI thread.
class KAppObjImpl : public KAppObjBase
{
    Q_OBJECT
    // clang-format off
    Q_PROPERTY(QString id READ id MEMBER (fields.id))
    Q_PROPERTY(QString name READ name MEMBER (fields.name))
    Q_PROPERTY(int mode MEMBER (fields.mode))
    Q_PROPERTY(QString type READ type MEMBER (fields.type))
    Q_PROPERTY(int cornerType MEMBER (fields.cornerType))
    Q_PROPERTY(QString description MEMBER (fields.description))
    Q_PROPERTY(QStringList scenes MEMBER (fields.scenes))
    Q_PROPERTY(QString pluginName READ pluginName MEMBER (fields.pluginName))
    Q_PROPERTY(QStringList dependPlugins READ dependPlugins MEMBER (fields.dependPlugins))
    Q_PROPERTY(QStringList searchKeywords MEMBER (fields.searchKeywords))
    Q_PROPERTY(bool needLogin MEMBER (fields.needLogin))
    Q_PROPERTY(bool enableSearch MEMBER (fields.enableSearch))
    Q_PROPERTY(QString appcenterIcon MEMBER (fields.appcenterIcon))
    Q_PROPERTY(QString appcenterRecommandIcon MEMBER (fields.appcenterRecommandIcon))
    Q_PROPERTY(QString navigationIcon MEMBER (fields.navigationIcon))
    Q_PROPERTY(QString componentIcon MEMBER (fields.componentIcon))
    Q_PROPERTY(QString sceneEntryIcon MEMBER (fields.sceneEntryIcon))
    Q_PROPERTY(QString launcherType MEMBER (fields.launcherType))
    Q_PROPERTY(QString componentLauncherType MEMBER (fields.componentLauncherType))
    Q_PROPERTY(QVariantMap extends READ extends WRITE mergeExtends)
    Q_PROPERTY(QStringList categorys MEMBER (fields.categorys))
    Q_PROPERTY(bool enSearchOnCloudOffline MEMBER (fields.enSearchOnCloudOffline))
    Q_PROPERTY(bool invokeAuthCheck MEMBER (fields.invokeAuthCheck))
    Q_PROPERTY(QString paymentSrcStartPage MEMBER (fields.paymentSrcStartPage))
    Q_PROPERTY(QString paymentSrcStartPageLeft MEMBER (fields.paymentSrcStartPageLeft))
    // clang-format on

public:
    KAppObjImpl(QObject *parent, const QString &unused, const QJsonObject &appJson);

    /// Serves the link in the offline notice, and consumes nothing.
    bool eventFilter(QObject *watched, QEvent *event) override;

    bool run(KAppContext &context) override;
    bool checkIsCanLoadInLocal() override;

    QString id() const override { return fields.id; }
    QString name() const override { return fields.name; }
    QString type() const override { return fields.type; }
    /// Always empty; the text is the property "description".
    QString description() const override { return {}; }
    QString pluginName() const override { return fields.pluginName; }
    QStringList dependPlugins() const override { return fields.dependPlugins; }

    // What only the second generation describes.
    QString developer() const override { return {}; }
    QString defIcon() const override { return {}; }
    QString feedbackId() const override { return {}; }
    QStringList envCategory() const override { return {}; }
    QStringList envLang() const override { return {}; }
    QStringList envPlatform() const override { return {}; }
    QString alias() const override { return {}; }
    QStringList getIconUrls(const QString &) const override { return {}; }
    QSharedPointer<KAppScheme> getScheme(int, const QString &) const override { return {}; }
    QSharedPointer<KAppScheme> getSchemeById(qint64) const override { return {}; }
    QList<QSharedPointer<KAppScheme>> getSchemes(int) const override { return {}; }
    QVariant getActualCmd(const QString &) const override { return {}; }

    KAppInfoRecord getAppInfo(const QString &action) const override;
    /// The Qt property of that name, or else the entry of `extends`.
    QVariant getProperty(const char *name, const QVariant &defaultValue = {}) const override;
    QVariantMap extends() const override { return fields.extends; }

    QList<KAppCmdEntry> entrys() const override;
    KAppCmdEntry entry(const QString &name) const override;
    KAppCmdDisplay display(const QString &displayId) const override;
    QVariant displayValue(const QString &displayId, const QString &key) const override;
    QJsonObject callChain(const QString &callChainId) const override;
    QString callChainType(const QString &callChainId) const override;

    /// The name and the URL of each icon that "icon_url" lists.
    QList<QPair<QString, QString>> listedIcons() const;

    /// Overrides what checkIsValid() computed.
    void setValid(bool isValid) { valid = isValid; }
    /// Replaces the whole map, where writing the property merges into it.
    void setExtends(const QVariantMap &map) { fields.extends = map; }

protected:
    void readPluginDescription() override;

private:
    struct Fields
    {
        QString id;
        QString name;
        int mode = 0;
        QString type;
        int cornerType = 0;
        QString description;
        QStringList scenes;
        QString pluginName;
        QStringList dependPlugins;
        QStringList searchKeywords;
        bool needLogin = false;
        bool enableSearch = false;
        QString appcenterIcon;
        QString appcenterRecommandIcon;
        QString navigationIcon;
        QString componentIcon;
        QString sceneEntryIcon;
        QString launcherType;
        QString componentLauncherType;
        QVariantMap extends;
        QStringList categorys;
        bool enSearchOnCloudOffline = true;
        bool invokeAuthCheck = false;
        QString paymentSrcStartPage;
        QString paymentSrcStartPageLeft;
    };

    void applyJsonProperties(const QJsonObject &json);
    void deriveMarketIcon();
    void mergeExtends(const QVariantMap &map) { fields.extends.insert(map); }
    QList<QJsonObject> targetCmdList(const char *list) const;
    QJsonObject targetCmdItem(const char *list, const QString &itemId) const;

    Fields fields;
};
