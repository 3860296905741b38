#pragma once

#include <QPointer>
#include <QSharedPointer>
#include <QVariantMap>
#include <QWidget>

/// Who asks for a launch, and with what. The caller and the runner share it; GUI thread.
/// One context serves one launch: the runner keeps the launch's run report in `switches`, so
/// launches that share a context share one report.
class KAppContext : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;
    /// Copies the fields; the copy has no Qt parent.
    KAppContext(const KAppContext &other);

    /// Reads a switch string such as "page=2&readonly". A switch without a value is empty.
    static QVariantMap stringToSwitchMap(const QString &text);

    QPointer<QWidget> parentWidget;
    QString source;
    int entrance = 0;
    QString appId;
    QVariantMap switches;
};
