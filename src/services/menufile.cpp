#include "services/menufile.h"

#include "common/log.h"

#include <QDomDocument>
#include <QFile>
#include <QXmlStreamReader>

/// A document's tree is walked and freed by recursion, so a deep one would exhaust the stack.
static bool isNestedTooDeeply(const QByteArray &xml)
{
    constexpr int kMaxDepth = 256;

    int depth = 0;
    QXmlStreamReader reader(xml);
    reader.setNamespaceProcessing(false); // as the document does, or a prefix could end the scan
    while (!reader.atEnd() && depth <= kMaxDepth) {
        reader.readNext();
        depth += int(reader.isStartElement()) - int(reader.isEndElement());
    }
    return depth > kMaxDepth;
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
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray xml = file.readAll();
    QDomDocument document;
    if (isNestedTooDeeply(xml) || !document.setContent(xml))
        return {};

    QStringList ids;
    collectXmlAppIds(document.documentElement(), ids);
    ids.removeDuplicates();
    logInfo(where, "parse xml finidshed. xmlPath: %1, appIdList size: %2, appIdList: %3", path,
            ids.size(), ids.join('|'));
    return ids;
}
