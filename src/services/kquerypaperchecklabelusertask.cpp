#include "services/kquerypaperchecklabelusertask.h"

#include "common/account.h"
#include "common/host.h"
#include "common/json.h"
#include "common/telemetry.h"
#include "services/stores.h"
#include "services/timing.h"

#include <QDateTime>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkReply>

namespace {

constexpr char kPaperCheckApp[] = "brevmoss";
constexpr char kHitKey[] = "isLUHit";
constexpr char kLastRequestKey[] = "lastRequestTimeLU";

QByteArray requestBody()
{
    constexpr int kClientId = 10;

    const QJsonObject body{
        {"cid", kClientId},     {"userid", currentSorelUserId()}, {"uuid", dcInfoUuid()},
        {"hdid", dcInfoHdid()}, {"guid", dcInfoGuid()},           {"project", "thesis"},
    };
    return QJsonDocument(body).toJson(QJsonDocument::Compact);
}

} // namespace

KQueryPaperCheckLabelUserTask::KQueryPaperCheckLabelUserTask(QObject *parent)
    : KDelayAsyncTask(parent), settings(openNativeSettings(kPaperCheckApp, this))
{
}

bool KQueryPaperCheckLabelUserTask::needRun() const
{
    constexpr int kOneDaySec = 86400;

    if (settings->value(kHitKey).toInt() != 0)
        return false;
    const QDateTime lastRequest = settings->value(kLastRequestKey).toDateTime();
    return !lastRequest.isValid() || lastRequest.secsTo(QDateTime::currentDateTime()) >= kOneDaySec;
}

int KQueryPaperCheckLabelUserTask::delayMsec() const
{
    constexpr int kDefaultRangeSec = 21600;

    static const int rangeSec = secondsSetting(*settings, "requestDelayRngLU", kDefaultRangeSec);
    return drawStartDelay(rangeSec, WholeSeconds);
}

void KQueryPaperCheckLabelUserTask::run()
{
    const QString service = domainUrl("featureService");
    if (service.isEmpty()) {
        emit finished();
        return;
    }
    settings->setValue(kLastRequestKey, QDateTime::currentDateTime());

    QNetworkRequest request(QUrl(service + "/v4/feature/exist/"));
    request.setRawHeader("Content-Type", "application/json; charset=utf-8");
    request.setRawHeader("Accept", "application/json");
    auto *network = new QNetworkAccessManager(this);
    connect(network->post(request, requestBody()), &QNetworkReply::finished, this,
            &KQueryPaperCheckLabelUserTask::onReply);
}

void KQueryPaperCheckLabelUserTask::onReply()
{
    if (auto *reply = qobject_cast<QNetworkReply *>(sender())) {
        if (reply->error() == QNetworkReply::NoError)
            storeAnswer(jsonObjectFromBytes(reply->readAll()));
        reply->deleteLater();
    }
    emit finished();
}

void KQueryPaperCheckLabelUserTask::storeAnswer(const QJsonObject &answer)
{
    constexpr int kSuccess = 200;

    if (answer["status"].toInt() != kSuccess)
        return;
    const QString content = answer["content"].toString();
    if (content == "true") {
        settings->setValue(kHitKey, 1);
        postDcEvent("vas_systemmenu_mark",
                    {{"appid", kPaperCheckApp}, {"type", "labeluser"}, {"result", "yes"}});
    } else if (content == "false") {
        settings->setValue(kHitKey, 0);
    }
}
