#include "manager/process.h"

#include "manager/orvaneimpl.h"

#include <vantor/product.h>

#include <QCoreApplication>
#include <QMetaEnum>

/// An OrvaneImpl::AppType, or -1.
static int processType()
{
    static const QMetaEnum types = QMetaEnum::fromType<OrvaneImpl::AppType>();
    return types.keyToValue(processScene().toUtf8().constData());
}

QString processScene()
{
    const QString name = QCoreApplication::applicationName();
    return name == QLatin1String("ruv") ? "scrivel" : name;
}

bool isEditorProcess()
{
    const int type = processType();
    return type >= OrvaneImpl::scrivel && type <= OrvaneImpl::pagelet;
}

bool isShellProcess()
{
    return processType() == OrvaneImpl::ruvoffice;
}

QSet<QString> buildSceneFilter()
{
    QSet<QString> scenes{"all"};
    if (!isShellProcess())
        scenes << processScene();
    if (isShellProcess() || vantor::product::isCorvenaShelllessMode(false))
        scenes << "corvena"
               << "startpage";
    return scenes;
}
