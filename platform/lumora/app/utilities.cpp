#include "utilities.h"

#include <vantor/quillon.h>

#include <QHash>
#include <QJsonDocument>

#include <algorithm>

QJsonObject JsonHelper::convertByteArrayToQJson(const QByteArray &bytes)
{
    return QJsonDocument::fromJson(bytes).object();
}

QString JsonHelper::convertQJsonToString(const QJsonObject &object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

QString JsonHelper::convertQJsonToString(const QJsonArray &array)
{
    return QJsonDocument(array).toJson(QJsonDocument::Compact);
}

bool KUiFilter::isThroughFilter(const QString &filter)
{
    const QStringList terms = filter.split(',', Qt::SkipEmptyParts);
    return std::all_of(terms.begin(), terms.end(), [](const QString &term) {
        return term.startsWith('!') ? !vantor::quillon::support(term.mid(1))
                                    : vantor::quillon::support(term);
    });
}

bool lumora::isSupported(int feature)
{
    return vantor::quillon::support("Feature" + QString::number(feature));
}

bool lumora::checkIsRuvOfficeSupport(const QString &component, const QString &suffix)
{
    static const QHash<QString, QStringList> suffixes{
        {"ruv", {"doc", "docx", "odt", "rtf", "txt"}},
        {"pagelet", {"pdf"}},
    };
    return suffixes.value(component).contains(suffix, Qt::CaseInsensitive);
}
