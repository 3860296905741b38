#include "runner/kappremovalmanager.h"

#include "common/dialogs.h"
#include "common/log.h"
#include "runner/kappenvtipwindow.h"
#include "runner/kappremovalwidget.h"

#include <lumora/klitestyle.h>
#include <lumora/krendal.h>
#include <vantor/quillon.h>

#include <QGuiApplication>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QScreen>
#include <QTimerEvent>

#include <algorithm>
#include <utility>

namespace {

constexpr qint64 kNoticeProject = 60;
constexpr qint64 kRemovedAppsItem = 5611;
constexpr int kImageDeadlineMs = 2000;
constexpr char kProductHomePage[] = "https://www.example.com/ruv";

constexpr int kButtonPadding = 30;
constexpr int kButtonHeight = 35;

QList<KRendalValue> removedApps()
{
    const KRendal *client = KRendal::getInstance();
    const auto item = client ? client->getData(kNoticeProject, kRemovedAppsItem) : nullptr;
    return item && item->isValid() ? item->object().value("applist").array()
                                   : QList<KRendalValue>();
}

/// Empty unless the member is a text.
QString textOf(const QMap<QString, KRendalValue> &object, const char *key)
{
    const KRendalValue value = object.value(key);
    return value.type() == RendalText ? value.text() : QString();
}

} // namespace

KAppRemovalManager *KAppRemovalManager::instance()
{
    static QPointer<KAppRemovalManager> manager;
    if (QCoreApplication *application = QCoreApplication::instance(); application && !manager)
        manager = new KAppRemovalManager(application);
    return manager;
}

KAppRemovalManager::~KAppRemovalManager()
{
    cancel();
}

void KAppRemovalManager::showUpdateTips(const QString &appId, QWidget *parent, const QString &src)
{
    cancel();
    notice.appId = appId;
    notice.parent = parent;
    notice.src = src;
    if (!checkRemovedApp() && vantor::quillon::support("OrvaneShowUpdateTips"))
        showAppEnvTip();
}

void KAppRemovalManager::cancel()
{
    stopImageDownload();
    reset();
}

KAppRemovalManager::Notice KAppRemovalManager::reset()
{
    return std::exchange(notice, {});
}

bool KAppRemovalManager::checkRemovedApp()
{
    if (notice.appId.isEmpty() || !readRemoteNotice())
        return false;

    if (const QPixmap picture = imageCache.value(notice.imageUrl); !picture.isNull())
        showRemovalWidget(picture);
    else
        startImageDownload(notice.imageUrl);
    return true;
}

bool KAppRemovalManager::readRemoteNotice()
{
    static constexpr std::pair<const char *, QString Notice::*> kTexts[] = {
        {"imageurl", &Notice::imageUrl}, {"title", &Notice::title}, {"content", &Notice::content},
        {"tip", &Notice::tip},           {"team", &Notice::team},   {"date", &Notice::date},
    };

    for (const KRendalValue &element : removedApps()) {
        const QMap<QString, KRendalValue> listed = element.object();
        const auto isMissing = [&](const auto &text) {
            return textOf(listed, text.first).isEmpty();
        };
        if (textOf(listed, "appid") != notice.appId
            || std::any_of(std::begin(kTexts), std::end(kTexts), isMissing))
            continue;

        for (const auto &[key, field] : kTexts)
            notice.*field = textOf(listed, key);
        notice.content.replace("\\n", "\n");
        return true;
    }
    return false;
}

void KAppRemovalManager::startImageDownload(const QString &url)
{
    // Made late, because every launch asks for this object and hardly any needs the network.
    if (!network) {
        network = new QNetworkAccessManager(this);
        connect(network, &QNetworkAccessManager::finished, this,
                &KAppRemovalManager::onDownloadFinished);
    }
    pendingReply = network->get(QNetworkRequest(url));
    deadline.start(kImageDeadlineMs, Qt::CoarseTimer, this);
}

void KAppRemovalManager::stopImageDownload()
{
    deadline.stop();
    if (QNetworkReply *reply = std::exchange(pendingReply, nullptr)) {
        reply->abort();
        reply->deleteLater();
    }
}

void KAppRemovalManager::onDownloadFinished(QNetworkReply *reply)
{
    if (reply != pendingReply)
        return;

    QPixmap picture;
    if (reply->error() == QNetworkReply::NoError)
        picture.loadFromData(reply->readAll());
    stopImageDownload();

    if (picture.isNull()) {
        showAppEnvTip();
        return;
    }
    imageCache.insert(notice.imageUrl, picture);
    showRemovalWidget(picture);
}

void KAppRemovalManager::timerEvent(QTimerEvent *event)
{
    if (event->timerId() != deadline.timerId())
        return;
    stopImageDownload();
    showAppEnvTip();
}

void KAppRemovalManager::showRemovalWidget(const QPixmap &picture)
{
    // Reset first: a launch during the modal loop may begin the next notice.
    const Notice shown = reset();
    execAndDelete(new KAppRemovalWidget(shown.parent, shown.title, shown.content, shown.tip,
                                        shown.team, shown.date, picture));
}

void KAppRemovalManager::showAppEnvTip()
{
    const Notice shown = reset();
    const QString url = vantor::quillon::value("HomePage", "vnourl");
    const QString buttonText = tr("download new version");

    auto *window = new KAppEnvTipWindow(shown.parent);
    window->setTipTitle(tr("Please install the new version of Ruv"));
    window->setTipContent(tr("Ruv currently does not support this application. Please download and "
                             "install the new version of Ruv and try again."));
    window->setBottomBtn(buttonText, url.isEmpty() ? kProductHomePage : url);
    window->setBottomBtnMinSize({KLiteStyle::dpiScaled(kButtonPadding)
                                     + window->fontMetrics().horizontalAdvance(buttonText),
                                 KLiteStyle::dpiScaled(kButtonHeight)});
    window->setReportInfo("app_not_configured", shown.appId, shown.src);
    window->show();
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        window->move(screen->availableGeometry().center() - window->rect().center());

    logError("KAppRemovalManager::showAppEnvTip", "App Not Exist! appId: %1, src: %2", shown.appId,
             shown.src);
}
