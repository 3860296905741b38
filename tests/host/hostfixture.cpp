#include "host/hostfixture.h"

#include <QDirIterator>

static QStringList linesOf(const QByteArray &bytes)
{
    return QString(bytes).split('\n', Qt::SkipEmptyParts);
}

void HostFixture::useExample(const QString &name)
{
    const QDir example(SOURCE_DIR "/examples/" + name);
    for (QDirIterator file(example.path(), QDir::Files, QDirIterator::Subdirectories);
         file.hasNext();) {
        const QString path = file.next();
        writeFile(profile(example.relativeFilePath(path)), readFile(path));
    }
}

void HostFixture::changeProfile(const QJsonObject &keys)
{
    const QString path = profile("profile.json");
    QVariantMap all = QJsonDocument::fromJson(readFile(path)).object().toVariantMap();
    all.insert(keys.toVariantMap());
    writeFile(path, QJsonObject::fromVariantMap(all));
}

void HostFixture::startHost(const QStringList &arguments)
{
    // A generous limit, which a later --timeout overrides.
    const QStringList folders{"--profile", profile(), "--home", home(), "--timeout", "60000"};
    host.start(HOST_PROGRAM, folders + arguments);
}

HostFixture::Outcome HostFixture::finishHost(const QByteArray &input)
{
    host.write(input);
    host.closeWriteChannel();
    EXPECT_TRUE(waitUntil([this] { return host.state() == QProcess::NotRunning; }));
    EXPECT_EQ(host.exitStatus(), QProcess::NormalExit);
    return {host.exitCode(), linesOf(host.readAllStandardOutput()),
            linesOf(host.readAllStandardError())};
}

HostFixture::Outcome HostFixture::runHost(const QStringList &arguments, const QByteArray &input)
{
    startHost(arguments);
    return finishHost(input);
}

QStringList HostFixture::runCommands(const Content &commands, const QStringList &options)
{
    const Outcome outcome = runHost(options + QStringList{"-"}, commands);
    EXPECT_EQ(outcome.status, 0);
    EXPECT_THAT(outcome.errors, IsEmpty());
    return outcome.output;
}
