#pragma once

#include <QObject>
#include <QVariantMap>

/// One tile of the app centre. Owned by the shared pointers that hold it; GUI thread.
class KAppCenterEntry : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    /// Replaces all the properties.
    void updateProperty(const QVariantMap &map) { values = map; }
    QVariantMap properties() const { return values; }

private:
    QVariantMap values;
};
