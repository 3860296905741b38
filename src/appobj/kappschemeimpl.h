#pragma once

#include "appobj/registeredicons.h"

#include <lumora/kappscheme.h>

#include <QJsonObject>

/// A scheme of a second-generation app. It knows nothing of its app, and so may outlive it.
/// Owned by its shared pointers alone; GUI thread.
class KAppSchemeImpl : public KAppScheme
{
    Q_OBJECT

public:
    explicit KAppSchemeImpl(const QJsonObject &schemeJson);

    /// Reads a later version of the scheme; false when its build number is the same.
    bool parseScheme(const QJsonObject &schemeJson);

    qint64 schemeId() const override { return id; }
    QString text() const override { return getPropertyString("text"); }
    QString action() const override { return getPropertyString("action"); }
    int schemeType() const override;
    qint64 buildId() const override { return getProperty("buildId").toLongLong(); }
    bool isValid() const override { return true; }
    QStringList keys() const override;
    /// `key` is a path. An icon's key reads as the name under which the icon is registered.
    QVariant getProperty(const QString &key, const QVariant &defaultValue = {}) const override;
    QString getPropertyString(const QString &key, const QString &defaultValue = {}) const override;
    QStringList getIconUrls(const QString &iconName) const override;

private:
    void read(const QJsonObject &schemeJson);

    qint64 id = 0;
    QVariantMap data;
    QStringList iconKeys;
    RegisteredIcons icons;
};
