#include "ksm4encrypt.h"

#include <openssl/evp.h>

#include <memory>

namespace {

constexpr int kBlockSize = 16;

enum Direction { Decrypt = 0, Encrypt = 1 };

const unsigned char *bytesOf(const QByteArray &array)
{
    return reinterpret_cast<const unsigned char *>(array.constData());
}

bool runCipher(Direction direction, const QByteArray &key, const QByteArray &iv,
               const QByteArray &input, QByteArray &output)
{
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(
        EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    if (!context || key.size() != kBlockSize || iv.size() != kBlockSize)
        return false;

    QByteArray result(input.size() + kBlockSize, '\0');
    auto *out = reinterpret_cast<unsigned char *>(result.data());
    int size = 0;
    int tail = 0;
    if (!EVP_CipherInit(context.get(), EVP_sm4_cbc(), bytesOf(key), bytesOf(iv), direction)
        || !EVP_CipherUpdate(context.get(), out, &size, bytesOf(input), input.size())
        || !EVP_CipherFinal_ex(context.get(), out + size, &tail))
        return false;
    output = result.left(size + tail);
    return true;
}

} // namespace

bool KSm4Encrypt::stdSM4Encrypt(const QByteArray &key, const QByteArray &iv,
                                const QByteArray &plaintext, QByteArray &ciphertext)
{
    return runCipher(Encrypt, key, iv, plaintext, ciphertext);
}

bool KSm4Encrypt::stdSM4Decrypt(const QByteArray &key, const QByteArray &iv,
                                const QByteArray &ciphertext, QByteArray &plaintext)
{
    return runCipher(Decrypt, key, iv, ciphertext, plaintext);
}
