#include "appobj/registeredicons.h"

#include "common/text.h"

#include <lumora/orvane.h>

void RegisteredIcons::add(const QString &prefix, const QString &key, const QString &owner,
                          const QStringList &urls)
{
    const QString name = fill("%1_%2_%3", prefix, key, owner);
    if (Orvane *facade = Orvane::getInstance())
        facade->addIconUrl(name, urls);
    iconNames.insert(key, name);
    iconUrls.insert(name, urls);
}
