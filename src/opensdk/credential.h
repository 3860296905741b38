#pragma once

#include <QCryptographicHash>
#include <QString>

/// What a platform's requests are signed with. The cloud service hands it out, within the
/// constructor's call, and a value in this library's group of the plugin settings takes its place.
struct Credential
{
    Credential(const QString &scope, const QString &settingsPrefix);

    QString accessId;
    QString secretKey;
};

struct CloudPlatCredential : Credential
{
    CloudPlatCredential() : Credential("account", "auth") {}
};

struct OpenPlatCredential : Credential
{
    OpenPlatCredential() : Credential("openplat", "openplat") {}
};

/// The digest of `data` in lower-case hexadecimal.
inline QString hexDigest(const QByteArray &data, QCryptographicHash::Algorithm algorithm)
{
    return QCryptographicHash::hash(data, algorithm).toHex();
}
