#include "opensdk/credential.h"

#include "common/libraries.h"

#include <lumora/kcloudclient.h>
#include <vantor/settings.h>

#include <QFileInfo>

Credential::Credential(const QString &scope, const QString &settingsPrefix)
{
    const QString appType = "pc-office";
    const QString issuedId = ruv::sorel::rpcQueryRuvAccessID(appType, scope);
    const QString issuedKey = ruv::sorel::rpcQueryRuvSecretKey(appType, scope, issuedId);

    vantor::KPluginsSettings settings(QSettings::UserScope);
    settings.beginGroup(QFileInfo(moduleFilePath()).completeBaseName());
    accessId = settings.value(settingsPrefix + "_accessId", issuedId).toString();
    secretKey = settings.value(settingsPrefix + "_secretKey", issuedKey).toString();
}
