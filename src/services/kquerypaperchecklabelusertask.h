#pragma once

#include "services/kdelayasynctask.h"

class QSettings;

/// Asks the feature service, at most once a day, whether this is a labelled user of the paper
/// check. A yes is reported and remembered for good. A child of KDelayAsyncTaskMgr; GUI thread.
class KQueryPaperCheckLabelUserTask : public KDelayAsyncTask
{
    Q_OBJECT

public:
    explicit KQueryPaperCheckLabelUserTask(QObject *parent);

    bool needRun() const override;

protected:
    int delayMsec() const override;
    void run() override;

private slots:
    void onReply();

private:
    void storeAnswer(const QJsonObject &answer);

    QSettings *const settings;
};
