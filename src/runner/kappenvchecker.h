#pragma once

#include <lumora/kappcontext.h>
#include <lumora/kappobj.h>

#include <optional>

/// The numbers are those of Windows' version conditions.
enum class ConditionOperator { Equal = 1, Greater, GreaterOrEqual, Less, LessOrEqual };

struct ConditionValue
{
    ConditionOperator op;
    QString value;
};

/// Reads "operator|value", as in ">=|10"; nothing for any other shape.
std::optional<ConditionValue> parseConditionValue(const QString &text);

/// Tests one type of requirement that an app has of the machine. What is malformed counts as met.
/// Made by createEnvChecker() for one check; GUI thread.
class KAppEnvChecker
{
public:
    explicit KAppEnvChecker(KAppObj *app) : app(app) {}
    virtual ~KAppEnvChecker() = default;

    /// `condition` is a leaf, or a group with a "type" and a "conditionList".
    virtual bool check(const QVariantMap &condition);
    /// Tells the user, in the requirement's own words, that it is not met.
    virtual void showTip(const QVariantMap &requirement, QSharedPointer<KAppContext> ctx);

protected:
    virtual bool checkCondition(const QVariantMap &leaf) = 0;
    /// What the telemetry calls the tip.
    virtual QString tipType() const = 0;

private:
    Q_DISABLE_COPY(KAppEnvChecker)

    QPointer<KAppObj> app;
};
