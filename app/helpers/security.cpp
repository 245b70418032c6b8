#include "app/helpers/security.h"

#include "app/helpers/cipher_error.h"
#include "app/helpers/ui_helper_noe.h"
#include "config/build_settings.h"

#include <QByteArray>
#include <QList>
#include <QStringView>

#include <nettle/aes.h>
#include <nettle/cbc.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <utility>

namespace {

constexpr std::string_view kKey = settings::kCipherKey;
// Nettle reads exactly 16 key bytes; a shorter setting would be read past its end.
static_assert(kKey.size() == AES128_KEY_SIZE, "the cipher key must be 16 ASCII characters");

constexpr qsizetype kBlockSize = AES_BLOCK_SIZE;

const std::uint8_t* bytesOf(std::string_view data)
{
    return reinterpret_cast<const std::uint8_t*>(data.data());
}

const std::uint8_t* bytesOf(const QByteArray& data)
{
    return reinterpret_cast<const std::uint8_t*>(data.constData());
}

std::uint8_t* bytesOf(QByteArray& data)
{
    return reinterpret_cast<std::uint8_t*>(data.data());
}

// Nettle's CBC calls the block cipher through a type-erased pointer; these
// forward to AES with its own context type instead of casting the function.
void encryptBlocks(const void* context, std::size_t length, std::uint8_t* out, const std::uint8_t* in)
{
    aes128_encrypt(static_cast<const aes128_ctx*>(context), length, out, in);
}

void decryptBlocks(const void* context, std::size_t length, std::uint8_t* out, const std::uint8_t* in)
{
    aes128_decrypt(static_cast<const aes128_ctx*>(context), length, out, in);
}

// Standard padded base64 only: a character outside the alphabet, misplaced
// padding or missing padding (which Qt's decoder would accept) fails instead
// of being skipped.
QByteArray decodeBase64(const QByteArray& text)
{
    auto result =
        QByteArray::fromBase64Encoding(text, QByteArray::Base64Encoding | QByteArray::AbortOnBase64DecodingErrors);
    if (!result || text.size() % 4 != 0)
        throw CipherError(CipherError::Problem::BadBase64);
    return std::move(result.decoded);
}

QByteArray decodeIv(const QByteArray& text)
{
    QByteArray iv = decodeBase64(text);
    if (iv.size() != kBlockSize)
        throw CipherError(CipherError::Problem::BadIvLength);
    return iv;
}

// PKCS7 always adds 1 to 16 bytes, each holding the count, so even a text of
// whole blocks gains a block.
QByteArray encipher(QByteArray plain, QByteArray iv)
{
    const qsizetype padLength = kBlockSize - plain.size() % kBlockSize;
    plain.append(padLength, static_cast<char>(padLength));
    aes128_ctx context;
    aes128_set_encrypt_key(&context, bytesOf(kKey));
    QByteArray cipher(plain.size(), Qt::Uninitialized);
    cbc_encrypt(&context, encryptBlocks, kBlockSize, bytesOf(iv), static_cast<std::size_t>(plain.size()),
                bytesOf(cipher), bytesOf(plain));
    return cipher;
}

QByteArray withoutPadding(QByteArray plain)
{
    const auto padLength = static_cast<unsigned char>(plain.back());
    const bool valid = padLength >= 1 && padLength <= kBlockSize &&
                       std::all_of(plain.cend() - padLength, plain.cend(),
                                   [padLength](char byte) { return static_cast<unsigned char>(byte) == padLength; });
    if (!valid)
        throw CipherError(CipherError::Problem::BadPadding);
    plain.chop(padLength);
    return plain;
}

QByteArray decipher(const QByteArray& cipher, QByteArray iv)
{
    if (cipher.isEmpty())
        throw CipherError(CipherError::Problem::EmptyCipherText);
    if (cipher.size() % kBlockSize != 0)
        throw CipherError(CipherError::Problem::NotWholeBlocks);
    aes128_ctx context;
    aes128_set_decrypt_key(&context, bytesOf(kKey));
    QByteArray plain(cipher.size(), Qt::Uninitialized);
    cbc_decrypt(&context, decryptBlocks, kBlockSize, bytesOf(iv), static_cast<std::size_t>(cipher.size()),
                bytesOf(plain), bytesOf(cipher));
    return withoutPadding(std::move(plain));
}

} // namespace

QString Security::encrypt(const QString& text)
{
    if (UIHelper::isStringNOE(text))
        return text;
    const QByteArray cipher = encipher(text.toUtf8(), decodeIv(QByteArray(settings::kCipherIvBase64)));
    return QString::fromLatin1(cipher.toBase64());
}

QString Security::encryptField(const QString& text)
{
    return encrypt(text) + u':' + QString::fromLatin1(settings::kCipherIvBase64);
}

QString Security::decrypt(const QString& field)
{
    if (UIHelper::isStringNOE(field))
        return QStringLiteral("");
    const QList<QStringView> parts = QStringView(field).split(u':');
    if (parts.size() < 2)
        throw CipherError(CipherError::Problem::NoIvPart);
    // toLatin1 turns any character beyond Latin-1 into '?', which the strict
    // decoder rejects.
    const QByteArray iv = decodeIv(parts[1].toLatin1());
    const QByteArray plain = decipher(decodeBase64(parts[0].toLatin1()), iv);
    return QString::fromUtf8(plain);
}

QString Security::stringToBase64(const QString& text)
{
    return QString::fromLatin1(text.toUtf8().toBase64());
}
