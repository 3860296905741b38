#pragma once

#include <QByteArray>

/// SM4 in CBC mode with PKCS#7 padding. The key and the initialisation vector have 16 bytes each.
/// A failure gives false and leaves the last argument alone. Safe to call from any thread.
class KSm4Encrypt
{
public:
    static bool stdSM4Encrypt(const QByteArray &key, const QByteArray &iv,
                              const QByteArray &plaintext, QByteArray &ciphertext);
    static bool stdSM4Decrypt(const QByteArray &key, const QByteArray &iv,
                              const QByteArray &ciphertext, QByteArray &plaintext);
};
