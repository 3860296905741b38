#pragma once

#include <QBasicTimer>
#include <QObject>

/// Turns the irregular progress of a plugin's download into a steady one, which stops short of the
/// end until the download is complete. A child of the app object; GUI thread.
class KAppFakeProgress : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    /// Goes back to 0. The climb begins with the first real progress that is well ahead.
    void start();
    void stop();

signals:
    void fakeProgress(double progress);
    void downlaodComplete();

public slots:
    void onRealProgress(double real);

protected:
    void timerEvent(QTimerEvent *event) override;

private:
    void setPace(int milliseconds);

    QBasicTimer timer;
    int tickMs = 0;
    bool downloaded = false;
    double fake = 0;
};
