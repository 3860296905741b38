#pragma once

#include <lumora/kappcallchain.h>

#include <QHash>
#include <QObject>

class QLibrary;

/// Asks the command launcher for each app's call chain once, and keeps the answer. The chains
/// belong to the launcher. A child of the manager; GUI thread.
class KAppCallChainMgrImpl : public QObject, public AppMgr::IKAppCallChainMgr
{
    Q_OBJECT

public:
    explicit KAppCallChainMgrImpl(QObject *parent) : QObject(parent) {}

    /// Null for no app, for an app without a chain, and while the launcher does not load.
    KAppCallChain *getCallChain(KAppObj *app) override;

private:
    void loadLauncher();

    QLibrary *launcher = nullptr;
    QHash<QString, KAppCallChain *> chains;
};
