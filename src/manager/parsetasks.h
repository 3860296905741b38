#pragma once

#include <lumora/kasynctask.h>

#include <QJsonArray>
#include <QJsonObject>
#include <QMap>
#include <QPointer>

class OrvaneImpl;

// Both tasks read the local catalogue from the resources on a worker thread, skipping each file
// that is missing or broken, and hand it to the manager if that still exists. The scheduler owns
// them.

/// The full local mode: one app list, and one description for each app.
class KAppCfgParserTask : public lumora::KAsyncTask
{
    Q_OBJECT

public:
    explicit KAppCfgParserTask(OrvaneImpl *owner);

protected:
    void doWork() override;
    void onWorkFinished() override;

private:
    QJsonObject cfg;
    QList<QJsonObject> appCfgs;
    const QPointer<OrvaneImpl> owner;
};

/// The simple local mode: the build's apps, the topics of the pages, and the categories.
class KAppConfigParseSimpleTask : public lumora::KAsyncTask
{
    Q_OBJECT

public:
    explicit KAppConfigParseSimpleTask(OrvaneImpl *owner);

protected:
    void doWork() override;
    void onWorkFinished() override;

private:
    void loadBuildAppIds();
    void loadAppInfos();
    void loadPageTopics();
    void loadCommonConfigs();

    const QPointer<OrvaneImpl> owner;
    QStringList appIds;
    QList<QJsonObject> appInfos;
    QMap<QString, QJsonArray> pageTopics;
    QMap<QString, QJsonObject> commonCfgs;
};
