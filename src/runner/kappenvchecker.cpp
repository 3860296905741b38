#include "runner/kappenvchecker.h"

#include "common/appconfig.h"
#include "common/text.h"
#include "runner/kappenvtipwindow.h"

std::optional<ConditionValue> parseConditionValue(const QString &text)
{
    static const QHash<QString, ConditionOperator> conditionOperators{
        {"==", ConditionOperator::Equal},          {">", ConditionOperator::Greater},
        {">=", ConditionOperator::GreaterOrEqual}, {"<", ConditionOperator::Less},
        {"<=", ConditionOperator::LessOrEqual},
    };

    const QStringList parts = text.split('|');
    if (parts.size() != 2 || !conditionOperators.contains(parts[0]))
        return std::nullopt;
    return ConditionValue{conditionOperators[parts[0]], parts[1]};
}

bool KAppEnvChecker::check(const QVariantMap &condition)
{
    if (condition.isEmpty())
        return true;
    if (!condition.contains("type"))
        return checkCondition(condition);

    const QString type = condition["type"].toString();
    const QVariantList members = condition["conditionList"].toList();
    bool result = true;
    for (const QVariant &member : members) {
        result = check(member.toMap());
        if (equalsIgnoringCase(type, result ? "or" : "and"))
            break;
    }
    return result;
}

void KAppEnvChecker::showTip(const QVariantMap &requirement, QSharedPointer<KAppContext> ctx)
{
    const auto text = [&](const char *key) { return requirement[key].toString(); };
    const QString button = text("errBtn").isEmpty() ? text("errBtnText") : text("errBtn");

    auto *tip = new KAppEnvTipWindow(ctx ? ctx->parentWidget.data() : nullptr);
    tip->setTipTitle(translateConfigText(text("errTitle")));
    tip->setTipContent(translateConfigText(text("errContent")));
    tip->setBottomBtn(translateConfigText(button), text("errBtnUrl"));
    tip->setReportInfo(tipType(), app ? app->id() : QString(), ctx ? ctx->source : QString());
    tip->show();
}
