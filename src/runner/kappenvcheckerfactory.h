#pragma once

#include "runner/kappenvchecker.h"

#include <memory>

/// Makes the checkers of one requirement type, under which it is registered for as long as it
/// lives. The first item of a type keeps the place.
class KAppEnvCheckerFactoryItemBase
{
public:
    explicit KAppEnvCheckerFactoryItemBase(const QString &type);
    virtual ~KAppEnvCheckerFactoryItemBase();

    virtual std::unique_ptr<KAppEnvChecker> create(KAppObj *app) const = 0;

    const QString type;

private:
    Q_DISABLE_COPY(KAppEnvCheckerFactoryItemBase)
};

template <class Checker>
class KAppEnvCheckerFactoryItem : public KAppEnvCheckerFactoryItemBase
{
public:
    using KAppEnvCheckerFactoryItemBase::KAppEnvCheckerFactoryItemBase;

    std::unique_ptr<KAppEnvChecker> create(KAppObj *app) const override
    {
        return std::make_unique<Checker>(app);
    }
};

/// Null for a type that has no item.
std::unique_ptr<KAppEnvChecker> createEnvChecker(const QString &type, KAppObj *app);
