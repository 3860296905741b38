#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QMap>
#include <QSharedPointer>

// What the remote configuration client hands out. All of it is immutable.

/// The type code of an attribute or a typed value.
enum KRendalType { RendalOther = 1, RendalText = 2, RendalObject = 3, RendalArray = 4 };

struct KRendalDataAttr
{
    int type = RendalOther;
    QString value;
};

/// A group or a leaf in a module's tree.
class KRendalDataNode
{
public:
    using Attributes = QMap<QString, QSharedPointer<KRendalDataAttr>>;

    explicit KRendalDataNode(const QJsonObject &node) : json(node) {}

    /// In data order. A child may be null.
    QList<QSharedPointer<KRendalDataNode>> children() const;
    bool isContainer() const;
    Attributes attributes() const;
    /// Not 0 when this client meets the node's conditions.
    int filterResult() const;
    QString name() const;

private:
    const QJsonObject json;
};

/// A module: a tree that was published for one product version.
class KRendalDataEx
{
public:
    explicit KRendalDataEx(const QJsonObject &module) : json(module) {}

    QString dataVersion() const;
    /// May be null.
    QSharedPointer<KRendalDataNode> rootNode() const;

private:
    const QJsonObject json;
};

/// A value of a typed item. A payload that does not go with its type is empty.
class KRendalValue
{
public:
    explicit KRendalValue(const QJsonValue &value = {}) : json(value) {}

    KRendalType type() const;
    QString text() const;
    QMap<QString, KRendalValue> object() const;
    QList<KRendalValue> array() const;

private:
    QJsonValue json;
};

/// A typed item, which is not bound to a product version.
class KRendalData
{
public:
    explicit KRendalData(const QJsonObject &item) : value(item.value("value")) {}

    bool isValid() const { return value.type() == RendalObject; }
    QMap<QString, KRendalValue> object() const { return value.object(); }

private:
    const KRendalValue value;
};
