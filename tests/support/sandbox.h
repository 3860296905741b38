#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QMap>
#include <QTemporaryDir>

/// Parses JSON that is written with single quotes, which read better in C++.
QJsonObject json(const QString &text);
QJsonArray jsonArray(const QString &text);

/// The content of a file: bytes as they are, JSON, or a literal whose single quotes become double.
struct Content : QByteArray
{
    Content() = default;
    Content(const QByteArray &bytes) : QByteArray(bytes) {}
    Content(const char *text) : QByteArray(QByteArray(text).replace('\'', '"')) {}
    Content(const QJsonObject &object);
};

/// By relative path.
using Files = QMap<QString, Content>;

void writeFile(const QString &path, const Content &content);
QByteArray readFile(const QString &path);

/// The node of a remote module that holds a second-generation description.
QJsonObject appNode(const QJsonObject &description);

/// A temporary home and a profile beside it, laid out as the reference host expects them.
class Sandbox
{
public:
    QString home(const QString &path = {}) const;
    QString profile(const QString &path = {}) const;

    /// Points this process's stand-ins at the sandbox. The application object must exist.
    void useInThisProcess();

    /// An installed plugin, and one that has to be fetched.
    void installPlugin(const QString &name, const Files &files = {});
    void stockPlugin(const QString &name, const Files &files = {});

    /// Compiles the files into the resource plugin's "applist.rcc".
    void installCatalogue(const Files &files);
    /// A catalogue for the full local mode. `lists` goes into "applist.json" beside the app list.
    void installApps(const QList<QJsonObject> &descriptions, QJsonObject lists = {});

    /// Writes a module of the manager's project into the profile's remote configuration.
    void publish(qint64 moduleId, const QJsonObject &root, const QString &version = "1.0.0");
    /// Publishes the app-id list, a module for each app from kFirstAppModule on, and the module of
    /// all apps.
    void publishApps(const QList<QJsonObject> &descriptions);

    static constexpr qint64 kModuleIdList = 29730;
    static constexpr qint64 kAllApps = 29731;
    static constexpr qint64 kAppIdList = 49118;
    static constexpr qint64 kFirstAppModule = 100001;

    /// The lines of the log that contain `text`; each is "level tag message".
    QStringList logged(const QString &text = {}) const;
    /// The objects or arrays in a file of the home that has one on each line.
    QList<QJsonValue> records(const QString &file) const;
    /// The fields of each telemetry event of that name.
    QList<QJsonObject> events(const QString &name) const;
    /// One field of each telemetry event of that name.
    QStringList eventField(const QString &name, const QString &field) const;

private:
    QTemporaryDir root;
};
