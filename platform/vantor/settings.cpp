#include "settings.h"

#include "product.h"

namespace vantor {

static QString storePath(const char *name)
{
    return dirs::officeHome() + "/settings/" + name;
}

KPluginsSettings::KPluginsSettings(Scope, QObject *parent)
    : QSettings(storePath("plugins.ini"), IniFormat, parent)
{
}

KCommonSettings::KCommonSettings(Scope, QObject *parent)
    : QSettings(storePath("common.ini"), IniFormat, parent)
{
}

KBaseSettings::KBaseSettings(Scope, QObject *parent)
    : QSettings(storePath("base.ini"), IniFormat, parent)
{
}

} // namespace vantor
