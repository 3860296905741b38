#include "services/menufile.h"

#include "common/log.h"

#include <QDomDocument>
#include <QFile>
#include <QXmlStreamReader>

/// A document's tree is walked and freed by recursion, so a deep one would exhaust the stack.
static bool isWellFormedAndShallow(const QByteArray &xml)
{
    constexpr int kMaxDepth = 256;

    int depth = 0;
    QXmlStreamReader reader(xml);
    reader.setNamespaceProcessing(false);
    while (!reader.atEnd() && depth <= kMaxDepth) {
        reader.readNext();
        depth += int(reader.isStartElement()) - int(reader.isEndElement());
    }
    return !reader.hasError() && depth <= kMaxDepth;
}

/// Built by the parser that has checked it: the document's own might see another tree.
static bool readDocument(const QByteArray &xml, QDomDocument &document)
{
    QXmlStreamReader reader(xml);
    reader.setNamespaceProcessing(false);
    return isWellFormedAndShallow(xml) && document.setContent(&reader, false);
}

/// Only what has no child nodes is a menu item.
static void collectXmlAppIds(QDomNode node, QStringList &ids)
{
    for (; !node.isNull(); node = node.nextSibling()) {
        if (node.hasChildNodes()) {
            collectXmlAppIds(node.firstChild(), ids);
            continue;
        }
        const QDomElement item = node.toElement();
        if (const QString appId = item.attribute("appId"); !appId.isEmpty())
            ids << appId;
        ids << item.attribute("dependapps").split('|', Qt::SkipEmptyParts);
    }
}

QStringList parseShellExtXml(const QString &path)
{
    constexpr auto where = "KExternalAppConfigMgr::parseShellExtXml";

    QFile file(path);
    if (!file.exists()) {
        logInfo(where, "file not exist, filePath: %1", path);
        return {};
    }
    QDomDocument document;
    if (!file.open(QIODevice::ReadOnly) || !readDocument(file.readAll(), document))
        return {};

    QStringList ids;
    collectXmlAppIds(document.documentElement(), ids);
    ids.removeDuplicates();
    logInfo(where, "parse xml finidshed. xmlPath: %1, appIdList size: %2, appIdList: %3", path,
            ids.size(), ids.join('|'));
    return ids;
}
