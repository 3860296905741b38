#pragma once

#include <lumora/krendaldata.h>

// Where the remote configuration is, and how its data trees are read.

/// The application manager's project in the service.
inline constexpr int kProjectId = 119;

/// The module id that the plugin settings give for `key`; -1 when they give none.
qint64 readModuleIdSetting(const QString &key);

qint64 appIdListModuleId();
qint64 appInfoModuleId();
qint64 moduleListModuleId();

/// The content of the resource ":/<dir>/<name>.json", which stands in for a remote module.
/// Empty when it is missing, and for a dir or a name that would lead elsewhere.
QByteArray readLocalConfigFile(const QString &dir, const QString &name);
QJsonObject readLocalConfig(const QString &dir, const QString &name);

using RendalNode = QSharedPointer<KRendalDataNode>;

// Each of these takes a null node too.
bool isGroup(const RendalNode &node);
QString nodeName(const RendalNode &node);
/// The children of a group; none for a leaf.
QList<RendalNode> childrenOf(const RendalNode &node);
/// The children that are groups of the given name, in any letter case.
QList<RendalNode> groupsNamed(const RendalNode &node, const char *name);
/// The node's data text; null when it has none.
QJsonValue nodeDataValue(const RendalNode &node);
/// The object in the node's data text; empty when it holds none.
QJsonObject dataObjectOf(const RendalNode &node);

/// An object of the configuration, and the id by which a "seq" array names it.
using ConfigItem = QPair<qint64, QJsonObject>;
/// The position of each id in a "seq" array.
using SeqOrder = QMap<qint64, int>;

/// Null elements take no position, and an id that occurs twice keeps the later one.
SeqOrder buildSeqOrderMap(const QJsonArray &seq);
/// The items that have a position, in that order.
QList<ConfigItem> selectBySeqOrder(const SeqOrder &order, QList<ConfigItem> items);
QJsonArray objectsOfItems(const QList<ConfigItem> &items);
