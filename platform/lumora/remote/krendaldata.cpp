#include "krendaldata.h"

#include <QJsonDocument>

static QSharedPointer<KRendalDataNode> nodeOf(const QJsonValue &json)
{
    return json.isObject() ? QSharedPointer<KRendalDataNode>::create(json.toObject()) : nullptr;
}

static QString serialised(const QJsonValue &json)
{
    // A document cannot hold a bare value, so it gets brackets for the while.
    const QByteArray text = QJsonDocument(QJsonArray{json}).toJson(QJsonDocument::Compact);
    return text.mid(1, text.size() - 2);
}

QList<QSharedPointer<KRendalDataNode>> KRendalDataNode::children() const
{
    QList<QSharedPointer<KRendalDataNode>> nodes;
    const QJsonArray list = json["children"].toArray();
    for (const QJsonValue &child : list)
        nodes << nodeOf(child);
    return nodes;
}

bool KRendalDataNode::isContainer() const
{
    return json.contains("children");
}

KRendalDataNode::Attributes KRendalDataNode::attributes() const
{
    const QJsonValue data = json["data"];
    if (data.isUndefined())
        return {};
    const KRendalDataAttr attribute{RendalText,
                                    data.isString() ? data.toString() : serialised(data)};
    return {{"data", QSharedPointer<KRendalDataAttr>::create(attribute)}};
}

int KRendalDataNode::filterResult() const
{
    return json["filter"].toInt(1);
}

QString KRendalDataNode::name() const
{
    return json["name"].toString();
}

QString KRendalDataEx::dataVersion() const
{
    return json["version"].toString();
}

QSharedPointer<KRendalDataNode> KRendalDataEx::rootNode() const
{
    return nodeOf(json["root"]);
}

KRendalType KRendalValue::type() const
{
    switch (json.type()) {
    case QJsonValue::String:
        return RendalText;
    case QJsonValue::Object:
        return RendalObject;
    case QJsonValue::Array:
        return RendalArray;
    default:
        return RendalOther;
    }
}

QString KRendalValue::text() const
{
    return json.toString();
}

QMap<QString, KRendalValue> KRendalValue::object() const
{
    QMap<QString, KRendalValue> members;
    const QJsonObject source = json.toObject();
    for (auto member = source.begin(); member != source.end(); ++member)
        members.insert(member.key(), KRendalValue(member.value()));
    return members;
}

QList<KRendalValue> KRendalValue::array() const
{
    QList<KRendalValue> elements;
    const QJsonArray source = json.toArray();
    for (const QJsonValue &element : source)
        elements << KRendalValue(element);
    return elements;
}
