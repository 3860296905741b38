#include "kapprunner.h"

#include <QGuiApplication>

bool runAppWindowTip()
{
    return QGuiApplication::primaryScreen();
}
