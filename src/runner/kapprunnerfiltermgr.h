#pragma once

#include <lumora/kapprunner.h>

#include <QHash>

#include <functional>

/// May rewrite the app id, the mode and the context's switches. True cancels the request.
using KAppRunFilter = std::function<bool(QString &appId, QSharedPointer<KAppContext> ctx,
                                         KAppRunner::AppLaunchMode &mode)>;

/// The filters through which the requests for some apps pass before the runner sees them.
/// A child of the runner; GUI thread.
class KAppRunnerFilterMgr : public QObject
{
    Q_OBJECT

public:
    explicit KAppRunnerFilterMgr(QObject *parent);

    bool isEmpty() const { return filters.isEmpty(); }
    /// Applies the app's filter, if it has one; true cancels the request. `ctx` must not be null.
    bool filterRunApp(QString &appId, const QSharedPointer<KAppContext> &ctx,
                      KAppRunner::AppLaunchMode &mode) const;

private:
    const QHash<QString, KAppRunFilter> filters;
};
