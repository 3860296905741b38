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

qint64 truncatedInteger(const QJsonValue &value)
{
    if (!value.isDouble())
        return 0;
    // A double would lose the last digits of a whole number beyond 53 bits.
    if (const QVariant exact = value.toVariant(); exact.type() == QVariant::LongLong)
        return exact.toLongLong();
    return std::abs(value.toDouble()) < 0x1p63 ? qint64(value.toDouble()) : 0;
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
