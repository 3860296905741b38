#include "common/json.h"

#include <QFile>
#include <QJsonDocument>
#include <QVariant>

#include <cmath>

QJsonObject jsonObjectFromBytes(const QByteArray &data)
{
    return QJsonDocument::fromJson(data).object();
}

QJsonObject jsonObjectOrText(const QJsonValue &value)
{
    return value.isString() ? jsonObjectFromBytes(value.toString().toUtf8()) : value.toObject();
}

std::optional<QByteArray> readTextFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text | QIODevice::Unbuffered))
        return std::nullopt;
    return file.readAll();
}

bool readJsonObjectFile(const QString &path, QJsonObject &out)
{
    const auto document = QJsonDocument::fromJson(readTextFile(path).value_or(QByteArray()));
    if (document.isObject())
        out = document.object();
    return document.isObject();
}

namespace {

template <typename ToWhole>
qint64 wholeNumber(const QJsonValue &value, ToWhole toWhole)
{
    if (!value.isDouble())
        return 0;
    // A double would lose the last digits of a whole number beyond 53 bits.
    if (const QVariant exact = value.toVariant(); exact.type() == QVariant::LongLong)
        return exact.toLongLong();
    const double whole = toWhole(value.toDouble());
    return std::abs(whole) < 0x1p63 ? qint64(whole) : 0;
}

} // namespace

qint64 truncatedInteger(const QJsonValue &value)
{
    return wholeNumber(value, [](double number) { return std::trunc(number); });
}

qint64 roundedInteger(const QJsonValue &value)
{
    // Halves round up, as a variant's conversion rounds them.
    return wholeNumber(value, [](double number) { return std::floor(number + 0.5); });
}

QStringList stringsOf(const QJsonValue &array)
{
    QStringList strings;
    const QJsonArray elements = array.toArray();
    strings.reserve(elements.size());
    for (const QJsonValue &element : elements)
        strings << (element.isString() ? element.toString() : element.toVariant().toString());
    return strings;
}

QList<QJsonObject> objectsOf(const QJsonValue &array)
{
    QList<QJsonObject> objects;
    const QJsonArray elements = array.toArray();
    for (const QJsonValue &element : elements) {
        if (const QJsonObject object = element.toObject(); !object.isEmpty())
            objects << object;
    }
    return objects;
}
