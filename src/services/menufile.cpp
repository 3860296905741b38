#include "services/menufile.h"

#include "common/log.h"

#include <QDomDocument>
#include <QFile>
#include <QRegularExpression>
#include <QXmlStreamReader>

#include <algorithm>
#include <string_view>

using namespace std::string_view_literals;

/// The reader refuses every version but 1.0, while a later 1.x document is to be read as 1.0
/// would read it. So a 1.x in the declaration is given to the reader as 1.0, written in the
/// file's own encoding form; the reader still judges everything else.
static QByteArray declaredAsVersion10(QByteArray xml)
{
    // The declaration is ASCII: one byte per character, at a fixed place in units of one, two or
    // four bytes, after the byte-order mark of that form if there is one.
    struct Form
    {
        int width;
        int at;
        std::string_view mark;
    };
    constexpr Form kForms[] = {{1, 0, "\xef\xbb\xbf"},
                               {2, 0, "\xff\xfe"},
                               {2, 1, "\xfe\xff"},
                               {4, 0, "\xff\xfe\0\0"sv},
                               {4, 3, "\0\0\xfe\xff"sv}};
    static const QRegularExpression version(
        R"(^<\?xml[ \t\r\n]+version[ \t\r\n]*=[ \t\r\n]*(["'])(1\.[0-9]+)\1)");

    for (const Form &form : kForms) {
        const int start =
            xml.startsWith(QByteArray::fromRawData(form.mark.data(), form.mark.size()))
                ? int(form.mark.size())
                : 0;
        QString head;
        for (int unit = start; unit + form.width <= xml.size() && !head.endsWith('>');
             unit += form.width) {
            const char c = xml.at(unit + form.at);
            const auto bytes = xml.cbegin() + unit;
            if (c <= 0 || std::count(bytes, bytes + form.width, '\0') != form.width - 1)
                break;
            head += QLatin1Char(c);
        }
        const QRegularExpressionMatch match = version.match(head);
        if (!match.hasMatch())
            continue;
        QByteArray one(3 * form.width, '\0');
        for (int i = 0; i < 3; ++i)
            one[i * form.width + form.at] = "1.0"[i];
        return xml.replace(start + match.capturedStart(2) * form.width,
                           match.capturedLength(2) * form.width, one);
    }
    return xml;
}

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
static bool readDocument(const QByteArray &file, QDomDocument &document)
{
    const QByteArray xml = declaredAsVersion10(file);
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
