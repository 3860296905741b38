#include "kdcinfo.h"

#include "homefile.h"
#include "services.h"

#include <vantor/product.h>

#include <QJsonObject>

namespace {

QString deviceUuid;

template <class Fields>
void record(const QString &name, const Fields &fields)
{
    QJsonObject json;
    for (auto field = fields.begin(); field != fields.end(); ++field)
        json.insert(field.key(), field.value());
    lumora::appendHomeLine("events.jsonl",
                           QJsonDocument(QJsonObject{{"name", name}, {"fields", json}}));
}

} // namespace

void lumora::setup::setDeviceUuid(const QString &uuid)
{
    deviceUuid = uuid;
}

KDcInfoC *KDcInfoC::instance()
{
    static KDcInfoC collector;
    return lumora::offered(lumora::setup::Service::DcSingleton, &collector);
}

void KDcInfoC::postGeneralEvent(const QString &name, const QHash<QString, QString> &fields, uint,
                                uint, int, bool)
{
    record(name, fields);
}

void KDcInfoC::postGeneralEvent(const QString &name, const QMap<QString, QString> &fields, uint,
                                uint, int)
{
    record(name, fields);
}

QString KDcInfoCDetail::getGuid()
{
    return "guid-" + deviceUuid;
}

QString KDcInfoCDetail::getHdid()
{
    return "hdid-" + deviceUuid;
}

QString KDcInfoCDetail::getUuid()
{
    return deviceUuid;
}

QString KDcInfoCDetail::getVersion()
{
    return vantor::info::version();
}
