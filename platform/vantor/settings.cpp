#include "settings.h"

#include "product.h"

namespace vantor {

static QString storePath(const char *name)
{
    return dirs::officeHome() + "/settings/" + name;
}

// A store that isWritable() has to take writes, also when its folder allows no temporary file.

KPluginsSettings::KPluginsSettings(Scope, QObject *parent)
    : QSettings(storePath("plugins.ini"), IniFormat, parent)
{
    setAtomicSyncRequired(false);
}

KCommonSettings::KCommonSettings(Scope, QObject *parent)
    : QSettings(storePath("common.ini"), IniFormat, parent)
{
    setAtomicSyncRequired(false);
}

KBaseSettings::KBaseSettings(Scope, QObject *parent)
    : QSettings(storePath("base.ini"), IniFormat, parent)
{
    setAtomicSyncRequired(false);
}

} // namespace vantor
