#pragma once

#include <QString>

/// The framework's log of how apps are configured. Safe to call from any thread.
class AppConfigLogger
{
public:
    /// Null when the process keeps no such log.
    static AppConfigLogger *getInstance();

    void write(const QString &text);
};
