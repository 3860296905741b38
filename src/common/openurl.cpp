#include "common/openurl.h"

#include <vantor/ashlock.h>

#include <QDesktopServices>
#include <QThreadPool>
#include <QUrl>

void openCheckedUrl(const QString &url)
{
    if (vantor::ashlock::KProcess::checkUrl(url))
        QDesktopServices::openUrl(QUrl(url, QUrl::TolerantMode));
}

void openCheckedUrlInBackground(const QString &url)
{
    if (!url.isEmpty())
        QThreadPool::globalInstance()->start([url] { openCheckedUrl(url); });
}
