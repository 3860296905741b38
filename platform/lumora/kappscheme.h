#pragma once

#include <QObject>
#include <QVariant>

/// One entry point of an app in one place of the user interface.
/// Owned by the shared pointers that hold it; GUI thread.
class KAppScheme : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    virtual qint64 schemeId() const = 0;
    virtual QString text() const = 0;
    virtual QString action() const = 0;
    /// An AppMgr::AppSceneType, or 0 for a place that is not known.
    virtual int schemeType() const = 0;
    virtual qint64 buildId() const = 0;
    virtual bool isValid() const = 0;
    virtual QStringList keys() const = 0;
    virtual QVariant getProperty(const QString &key, const QVariant &defaultValue = {}) const = 0;
    virtual QString getPropertyString(const QString &key,
                                      const QString &defaultValue = {}) const = 0;
    virtual QStringList getIconUrls(const QString &iconName) const = 0;
};
