/*
 * Lays out a throwaway home and profile on disk for a test, then reads back what was recorded
 * there. Plugins, catalogues and remote modules end up in writeFile(), which stops the process
 * when it cannot write, so a test does not go on with half a setup. The readers work on the log
 * and the event file under home(), and give empty results while these do not exist.
 * useInThisProcess() passes the same paths to the libraries.
 */
#include "support/sandbox.h"

#include <lumora/setup.h>
#include <vantor/setup.h>
#include <win32/setup.h>

#include <QDir>
#include <QJsonDocument>
#include <QProcess>

namespace {

QJsonDocument parse(const QString &text)
{
    // constData() picks the Content constructor that turns single quotes into double ones; a
    // QByteArray would keep them. So the text cannot hold an apostrophe.
    const auto document = QJsonDocument::fromJson(Content(text.toUtf8().constData()));
    if (document.isNull())
        qFatal("This is no JSON: %s", qUtf8Printable(text));
    return document;
}

void writeFiles(const QString &dir, const Files &files)
{
    // Needed even without files: installCatalogue() relies on installPlugin("pelnor") to make the
    // directory it compiles into.
    QDir().mkpath(dir);
    for (auto file = files.begin(); file != files.end(); ++file)
        writeFile(dir + '/' + file.key(), *file);
}

QJsonObject group(const QString &name, const QJsonArray &children)
{
    return {{"name", name}, {"children", children}};
}

QJsonObject leaf(const QString &name, const QJsonValue &data)
{
    return {{"name", name}, {"data", data}};
}

} // namespace

QJsonObject json(const QString &text)
{
    // An array gives an empty object here, not a failure.
    return parse(text).object();
}

QJsonArray jsonArray(const QString &text)
{
    return parse(text).array();
}

Content::Content(const QJsonObject &object)
    : QByteArray(QJsonDocument(object).toJson(QJsonDocument::Compact))
{
}

void writeFile(const QString &path, const Content &content)
{
    // QFile creates no missing directories.
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
        qFatal("Cannot write %s", qUtf8Printable(path));
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    // A missing file looks the same as an empty one.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// With 'appId': 'a' and two schemes, the node is named "a" and its "appsceneschemas" group has two
// leaves, both named "sceneschema".
QJsonObject appNode(const QJsonObject &description)
{
    QJsonArray schemes;
    for (const QJsonValue scheme : description["schemes"].toArray())
        schemes << leaf("sceneschema", scheme);
    return group(description["baseInfo"]["appId"].toString(),
                 {leaf("appbaseinfo", description["baseInfo"]),
                  group("appRunEnvInfo", {leaf("appRunEnvInfoScheme", description["runEnvInfo"])}),
                  group("appsceneschemas", schemes)});
}

QString Sandbox::home(const QString &path) const
{
    // For an empty path, cleanPath() drops the slash that "home/" would leave at the end.
    return QDir::cleanPath(root.filePath("home/" + path));
}

QString Sandbox::profile(const QString &path) const
{
    return QDir::cleanPath(root.filePath("profile/" + path));
}

void Sandbox::useInThisProcess()
{
    // The temporary directory starts out empty, so home() may not exist yet.
    QDir().mkpath(home());
    vantor::setup::setHome(home());
    // installPlugin() writes into the second of these; stockPlugin() writes into the store set
    // below instead.
    vantor::setup::setAddonDirs({home("addons"), profile("addons"), ADDONS_DIR});
    win32::setup::setMutexDir(home("mutexes"));
    lumora::setup::setPluginStore(profile("store"));
}

void Sandbox::installPlugin(const QString &name, const Files &files)
{
    writeFiles(profile("addons/" + name), files);
}

void Sandbox::stockPlugin(const QString &name, const Files &files)
{
    writeFiles(profile("store/" + name), files);
}

void Sandbox::installCatalogue(const Files &files)
{
    const QTemporaryDir sources;
    writeFiles(sources.path(), files);
    QByteArray list;
    // Paths in a .qrc file are relative to it, so it lies beside the sources and the keys become
    // the resource paths.
    for (const QString &path : files.keys())
        list += "<file>" + path.toUtf8() + "</file>";
    const QString qrc = sources.filePath("all.qrc");
    writeFile(qrc, "<RCC><qresource>" + list + "</qresource></RCC>");

    installPlugin("pelnor");
    const QString output = profile("addons/pelnor/applist.rcc");
    // Negative results mean that the compiler crashed or did not start.
    if (QProcess::execute(RCC_PROGRAM, {"--binary", qrc, "--output", output}) != 0)
        qFatal("Cannot compile the catalogue");
}

void Sandbox::installApps(const QList<QJsonObject> &descriptions, QJsonObject lists)
{
    Files files;
    QJsonArray ids;
    for (const QJsonObject &description : descriptions) {
        ids << description["id"];
        files["applist/" + description["id"].toString() + "/appcfg.json"] = description;
    }
    // Replaces an "appList" that the caller passed in.
    lists["appList"] = ids;
    files["applist.json"] = QJsonObject{{"orvane", lists}};
    installCatalogue(files);
}

void Sandbox::publish(qint64 moduleId, const QJsonObject &rootNode, const QString &version)
{
    writeFile(profile(QString("remote/119/%1.json").arg(moduleId)),
              QJsonObject{{"version", version}, {"root", rootNode}});
}

void Sandbox::publishApps(const QList<QJsonObject> &descriptions)
{
    QVariantMap moduleIds;
    QJsonArray nodes;
    for (const QJsonObject &description : descriptions) {
        // Taken before the node is appended: the first app gets 100001, the second 100002.
        const qint64 moduleId = kFirstAppModule + nodes.size();
        const QJsonObject node = appNode(description);
        // If two descriptions share an app id, the list points to the later module.
        moduleIds[node["name"].toString()] = moduleId;
        nodes << node;
        publish(moduleId, node);
    }
    publish(kAllApps, group("appInfo", nodes));
    publish(kAppIdList, leaf("appIdList", QJsonObject::fromVariantMap(moduleIds)));
}

QStringList Sandbox::logged(const QString &text) const
{
    // An empty text keeps each line that is not blank.
    return QString(readFile(home("orvane.log"))).split('\n', Qt::SkipEmptyParts).filter(text);
}

QList<QJsonValue> Sandbox::records(const QString &file) const
{
    QList<QJsonValue> values;
    for (const QByteArray &line : readFile(home(file)).split('\n')) {
        // Skips lines that do not parse, such as the empty piece after the last newline.
        if (const auto document = QJsonDocument::fromJson(line); !document.isNull())
            values << (document.isArray() ? QJsonValue(document.array()) : document.object());
    }
    return values;
}

QList<QJsonObject> Sandbox::events(const QString &name) const
{
    QList<QJsonObject> found;
    for (const QJsonValue &event : records("events.jsonl")) {
        // A record that is an array has no "name" and never matches.
        if (event["name"] == name)
            found << event["fields"].toObject();
    }
    return found;
}

QStringList Sandbox::eventField(const QString &name, const QString &field) const
{
    QStringList values;
    // A missing or non-string field adds an empty string, so positions still match those in
    // events().
    for (const QJsonObject &fields : events(name))
        values << fields[field].toString();
    return values;
}
