#pragma once

#include <QSettings>

/// The suite's three settings stores, each a file of its own in the user's home.
namespace vantor {

class KPluginsSettings : public QSettings
{
public:
    explicit KPluginsSettings(Scope scope, QObject *parent = nullptr);
};

class KCommonSettings : public QSettings
{
public:
    explicit KCommonSettings(Scope scope, QObject *parent = nullptr);
};

class KBaseSettings : public QSettings
{
public:
    explicit KBaseSettings(Scope scope, QObject *parent = nullptr);
};

} // namespace vantor
