#include "common/appconfig.h"

#include "common/json.h"

#include <lumora/kappobj.h>

#include <cmath>

namespace {

QVariant scalarToVariant(const QJsonValue &value)
{
    if (value.isDouble())
        return appConfigNumber(value);
    return value.isNull() ? QVariant() : value.toVariant();
}

QStringList nonEmptyStrings(const QJsonObject &object)
{
    QStringList strings;
    for (const QJsonValue &value : object) {
        if (!value.toString().isEmpty())
            strings << value.toString();
    }
    return strings;
}

} // namespace

QString translateConfigText(const QString &text)
{
    return text.startsWith('@') ? KAppObj::tr(text.midRef(1).toUtf8().constData(), nullptr, -1)
                                : text;
}

QStringList configTextList(const QVariant &value)
{
    QStringList texts = value.toStringList();
    texts.removeAll({});
    return texts;
}

QString makeEntryId(const QString &appId, const QString &action)
{
    return action.isEmpty() ? appId : appId + '&' + action;
}

qint64 appConfigNumber(const QJsonValue &value)
{
    const double number = value.toDouble();
    return std::trunc(number) == number ? truncatedInteger(value)
                                        : QString::number(number, 'g', 6).toLongLong();
}

QVariantMap appConfigJsonToVariant(const QJsonObject &obj, QVariantMap *iconCollection)
{
    QVariantMap result;
    QVariantMap icons;
    for (const QString &key : obj.keys()) {
        const QJsonValue value = safeJsonValue(key, obj);
        if (key == QLatin1String("iconCollection")) {
            const QVariantMap ownIcons = iconCollectionToVariant(value.toObject());
            result.insert(ownIcons);
            icons.insert(ownIcons);
        } else if (value.isObject()) {
            QVariantMap nestedIcons;
            result.insert(key, appConfigJsonToVariant(value.toObject(), &nestedIcons));
            if (!nestedIcons.isEmpty())
                icons.insert(key, nestedIcons);
        } else if (value.isArray()) {
            result.insert(key, appConfigJsonToVariant(value.toArray()));
        } else if (value.isString()) {
            result.insert(key, translateConfigText(value.toString()));
        } else {
            result.insert(key, scalarToVariant(value));
        }
    }
    if (iconCollection)
        *iconCollection = icons;
    return result;
}

QVariantList appConfigJsonToVariant(const QJsonArray &arr)
{
    QVariantList result;
    for (const QJsonValue &element : arr) {
        if (element.isArray())
            result += appConfigJsonToVariant(element.toArray());
        else if (element.isObject())
            result.append(appConfigJsonToVariant(element.toObject()));
        else if (!element.isNull())
            result.append(scalarToVariant(element));
    }
    return result;
}

QVariantMap iconCollectionToVariant(const QJsonObject &obj)
{
    QVariantMap icons;
    for (const QString &name : obj.keys()) {
        const QJsonValue value = safeJsonValue(name, obj);
        if (const QString url = value.toString(); !url.isEmpty()) {
            icons.insert(name, url);
        } else if (!value.isObject()) {
            icons.insert(name, QVariant());
        } else if (const QStringList urls = nonEmptyStrings(value.toObject()); !urls.isEmpty()) {
            // A set of sizes without a single URL is no icon, and must not hide a member of the
            // same name.
            icons.insert(name, urls);
        }
    }
    return icons;
}

QJsonValue safeJsonValue(const QString &key, const QJsonObject &obj)
{
    try {
        return obj.value(key);
    } catch (...) {
        return QJsonValue::Null;
    }
}
