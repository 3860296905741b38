#pragma once

#include <QString>

/// Holds a mutex that all processes know by name, for as long as the object lives.
/// The constructor waits for it without a time limit.
class NamedMutexLock
{
public:
    explicit NamedMutexLock(const QString &name);
    ~NamedMutexLock();

    /// False when the mutex could not be had.
    bool isHeld() const { return held; }

private:
    Q_DISABLE_COPY(NamedMutexLock)

    void *handle = nullptr;
    bool held = false;
};
