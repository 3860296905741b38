#pragma once

#include <QBasicTimer>
#include <QMap>
#include <QPixmap>
#include <QPointer>
#include <QWidget>

class QNetworkAccessManager;
class QNetworkReply;

/// Explains why an app is not in the catalogue: with the notice of its removal when the remote
/// configuration has one, or else with the advice to update. A child of the application; GUI
/// thread.
class KAppRemovalManager : public QObject
{
    Q_OBJECT

public:
    /// Created on the first call. Null when the process has no application object.
    static KAppRemovalManager *instance();
    ~KAppRemovalManager() override;

    /// A notice whose picture is at hand runs modally inside this call. Any other comes later.
    void showUpdateTips(const QString &appId, QWidget *parent, const QString &src);
    /// Drops the notice that still waits for its picture, if there is one.
    void cancel();

protected:
    void timerEvent(QTimerEvent *event) override;

private slots:
    void onDownloadFinished(QNetworkReply *reply);

private:
    struct Notice
    {
        QString appId;
        QPointer<QWidget> parent;
        QString src;
        QString imageUrl;
        QString title;
        QString content;
        QString tip;
        QString team;
        QString date;
    };

    using QObject::QObject;

    bool checkRemovedApp();
    bool readRemoteNotice();
    void startImageDownload(const QString &url);
    void stopImageDownload();
    void showRemovalWidget(const QPixmap &picture);
    void showAppEnvTip();
    /// Gives the notice that was being prepared, and makes room for the next.
    Notice reset();

    Notice notice;
    QMap<QString, QPixmap> imageCache;
    QNetworkAccessManager *network = nullptr;
    QNetworkReply *pendingReply = nullptr;
    QBasicTimer deadline;
};
