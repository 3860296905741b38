#pragma once

#include <QIcon>
#include <QMap>
#include <QObject>

/// The icon and the texts that the remote configuration adds to the load windows, read as soon as
/// it is ready. A child of the runner; GUI thread.
class VEvezeridAppShowConfigMgr : public QObject
{
    Q_OBJECT

public:
    explicit VEvezeridAppShowConfigMgr(QObject *parent);

    /// The same for every app; null until it has been fetched.
    QIcon showIcon() const;
    QString showText(const QString &appId) const { return showTexts.value(appId); }

protected slots:
    void onRendalValue();

private:
    QMap<QString, QString> showTexts;
};
