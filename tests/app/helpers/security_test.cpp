/*
 * Checks the app's text cipher, AES-128-CBC with PKCS#7 padding, against recorded answers and
 * against fields built directly with Nettle. A readable field is base64 cipher text, a colon and
 * the base64 IV. Security::encrypt returns only the first part while decrypt wants both, so round
 * trips go through withFixedIv(). The Nettle helpers build fields that encrypt cannot produce, and
 * the error test maps each kind of damage to the CipherError problem it must raise.
 */
#include "app/helpers/security.h"

#include "app/helpers/cipher_error.h"
#include "config/build_settings.h"
#include "tests/support/qt_printers.h"

#include <gtest/gtest.h>

#include <nettle/aes.h>
#include <nettle/cbc.h>

#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

namespace {

const QString kFixedIv = QString::fromLatin1(settings::kCipherIvBase64);
const QString kRequestToken = QStringLiteral(R"({"timestamp":"1700000000000","is_ios":"1"})");

QString withFixedIv(const QString& cipher)
{
    return cipher + u':' + kFixedIv;
}

// AES-128-CBC straight from Nettle, without padding, so that a test can build
// fields the app never makes: other keys, broken padding, malformed UTF-8.
QByteArray encipherBlocks(std::string_view key, QByteArray iv, const QByteArray& blocks)
{
    // Nettle reads 16 key bytes whatever the view's length, and CBC needs `blocks` to be a
    // multiple of 16 long. Neither is checked here, so callers have to keep to both.
    aes128_ctx context;
    aes128_set_encrypt_key(&context, reinterpret_cast<const std::uint8_t*>(key.data()));
    QByteArray cipher(blocks.size(), Qt::Uninitialized);
    // CBC overwrites the IV buffer with the last cipher block. `iv` is taken by value for that
    // reason, and callers can go on to attach the original to the field.
    cbc_aes128_encrypt(&context, reinterpret_cast<std::uint8_t*>(iv.data()), static_cast<std::size_t>(blocks.size()),
                       reinterpret_cast<std::uint8_t*>(cipher.data()),
                       reinterpret_cast<const std::uint8_t*>(blocks.constData()));
    return cipher;
}

QByteArray withPkcs7(QByteArray bytes)
{
    // The length is 1 to 16, never 0: 7 bytes get nine bytes of value 9, and 16 bytes get a whole
    // extra block of value 16. Without that block a reader could not tell padding from text.
    const qsizetype padLength = 16 - bytes.size() % 16;
    return bytes.append(padLength, static_cast<char>(padLength));
}

QString field(const QByteArray& cipher, const QByteArray& iv)
{
    return QString::fromLatin1(cipher.toBase64()) + u':' + QString::fromLatin1(iv.toBase64());
}

// A field as the server would send it under the app's key.
QString serverField(const QByteArray& paddedPlain)
{
    // Adds no padding itself; the caller passes whole blocks, which lets the error cases end them
    // wrongly on purpose.
    const QByteArray iv = QByteArray::fromBase64(QByteArray(settings::kCipherIvBase64));
    return field(encipherBlocks(settings::kCipherKey, iv, paddedPlain), iv);
}

TEST(Security, BlankTextsPassThrough)
{
    for (const QString& blank : {QString(), QStringLiteral(""), QStringLiteral("   "), QStringLiteral("\t\n")}) {
        const QString encrypted = Security::encrypt(blank);
        EXPECT_EQ(encrypted, blank);
        // A null and an empty QString compare equal, so nullness needs its own check. Encrypt
        // hands the blank back as it came, while decrypt turns every blank here, even "   ", into
        // an empty string that is not null.
        EXPECT_EQ(encrypted.isNull(), blank.isNull());
        const QString decrypted = Security::decrypt(blank);
        EXPECT_TRUE(decrypted.isEmpty() && !decrypted.isNull());
    }
}

TEST(Security, EncryptIsDeterministicUnderTheFixedIv)
{
    EXPECT_EQ(Security::encrypt(kRequestToken), Security::encrypt(kRequestToken));
    EXPECT_NE(Security::encrypt(QStringLiteral("a")), Security::encrypt(QStringLiteral("b")));
}

// Computed with `openssl enc -aes-128-cbc -K <key hex> -iv <iv hex> -base64`
// for the committed placeholder key "FAKE-CIPHER-KEY!".
TEST(Security, MatchesKnownAnswersForTheCommittedSettings)
{
    // The answers hold for one key and IV only. GTEST_SKIP returns from the test, so nothing below
    // runs with other settings.
    if (std::string_view(settings::kCipherKey) != "FAKE-CIPHER-KEY!" ||
        std::string_view(settings::kCipherIvBase64) != "RkFLRS1DSVBIRVItSVYhIQ==")
        GTEST_SKIP() << "this build uses its own cipher settings";
    struct KnownAnswer {
        QString plain;
        const char* iv;
        const char* cipher;
    };
    // The 16-character text shows the extra padding block: its cipher is 32 bytes long, 44
    // characters in base64.
    const std::vector<KnownAnswer> answers = {
        {QStringLiteral("Lindmar"), settings::kCipherIvBase64, "bZcH1d5bRwcZ3+iFUZn6hg=="},
        {QStringLiteral("0123456789abcdef"), settings::kCipherIvBase64, "4ufCjRG/7htkHGMY0xN8a1xFgvTPliSiKvKlFenJqA8="},
        {kRequestToken, settings::kCipherIvBase64, "jyN4WFgqISi9bx7ooy/Cs9mmIujJOJTF4IaUksZAcB8cpyFsXhX6qf6pWV5xFqK/"},
        {QStringLiteral("Grüße, 日本"), settings::kCipherIvBase64, "+Eay9uN70HMFvPvry/qqiQ=="},
        // A server-chosen IV (bytes 0 to 15).
        {QStringLiteral("https://cdn.lindmar.invalid/v/1.mp4"),
         "AAECAwQFBgcICQoLDA0ODw==", "q63iJVUMHhpO1Km27ZTaT7gzq0jkC0BJsM4qXPpBdwXmO0f/eesHLOR+v5hKkQ66"},
    };
    for (const auto& [plain, iv, cipher] : answers) {
        // Encrypt takes no IV and uses the fixed one, so the row with another IV is checked by
        // decrypting alone.
        if (std::string_view(iv) == settings::kCipherIvBase64) {
            EXPECT_EQ(Security::encrypt(plain), QString::fromLatin1(cipher)) << plain.toStdString();
        }
        EXPECT_EQ(Security::decrypt(QString::fromLatin1(cipher) + u':' + QString::fromLatin1(iv)), plain)
            << plain.toStdString();
    }
}

TEST(Security, DecryptUndoesEncryptWithTheFixedIvAttached)
{
    // " padded " has to keep its outer blanks: only texts that are blank throughout get special
    // treatment, and nothing is trimmed.
    for (const QString& text :
         {kRequestToken, QStringLiteral("x"), QStringLiteral(" padded "), QStringLiteral("0123456789abcdef"),
          QStringLiteral("Grüße 😀"), QStringLiteral("long text ").repeated(100)}) {
        EXPECT_EQ(Security::decrypt(withFixedIv(Security::encrypt(text))), text) << text.toStdString();
    }
}

TEST(Security, DecryptIgnoresPartsAfterTheIv)
{
    // Decrypt reads the first two parts between colons; further ones, empty or not, change
    // nothing.
    const QString field = withFixedIv(Security::encrypt(QStringLiteral("meeting-42")));
    EXPECT_EQ(Security::decrypt(field + QStringLiteral(":extra")), QStringLiteral("meeting-42"));
    EXPECT_EQ(Security::decrypt(field + QStringLiteral("::")), QStringLiteral("meeting-42"));
}

TEST(Security, MalformedUtf8BecomesReplacementCharacters)
{
    // 0xFF occurs nowhere in UTF-8, and 0xC3 opens a two-byte sequence that the text's end cuts
    // off, so each becomes one U+FFFD. The literal is split because "b" is a hex digit and would
    // otherwise join the \xff escape.
    EXPECT_EQ(Security::decrypt(serverField(withPkcs7("a\xff"
                                                      "b\xc3"))),
              QStringLiteral("a\uFFFDb\uFFFD"));
}

TEST(Security, UnreadableFieldsRaiseCipherError)
{
    using Problem = CipherError::Problem;
    const QString cipher = Security::encrypt(QStringLiteral("Lindmar"));
    const QByteArray iv = QByteArray::fromBase64(QByteArray(settings::kCipherIvBase64));
    const QByteArray fifteenBytes(15, 'c');
    // chopped(2) takes off the "==" that ends the base64 of one 16-byte block, so missing padding
    // is an error. An empty IV part, by contrast, decodes to zero bytes and fails by its length.
    // The last three rows end whole blocks in bad padding: 0 is below the range, 17 above it, and
    // a final 3 needs three bytes of 3 but finds 2, 3, 3.
    const std::vector<std::pair<QString, Problem>> cases = {
        {cipher, Problem::NoIvPart},
        {QStringLiteral("no colon here"), Problem::NoIvPart},
        {withFixedIv(QStringLiteral("not*base64")), Problem::BadBase64},
        {withFixedIv(cipher.chopped(2)), Problem::BadBase64},
        {withFixedIv(cipher + u'\n'), Problem::BadBase64},
        {withFixedIv(QStringLiteral("bZcH1d5bRwcZ3-iFUZn6hg==")), Problem::BadBase64},
        {cipher + QStringLiteral(":RkFLRS1DSVBIRVItSVYhIQ"), Problem::BadBase64},
        {cipher + QStringLiteral(":ü"), Problem::BadBase64},
        {cipher + QStringLiteral(":AAAA"), Problem::BadIvLength},
        {cipher + u':', Problem::BadIvLength},
        {withFixedIv(QString()), Problem::EmptyCipherText},
        {field(fifteenBytes, iv), Problem::NotWholeBlocks},
        {field(fifteenBytes + fifteenBytes, iv), Problem::NotWholeBlocks},
        {field(encipherBlocks("ANOTHER-KEY-0001", iv, withPkcs7("Lindmar")), iv), Problem::BadPadding},
        {serverField(fifteenBytes + '\x00'), Problem::BadPadding},
        {serverField(fifteenBytes + '\x11'), Problem::BadPadding},
        {serverField(QByteArray(13, 'c') + "\x02\x03\x03"), Problem::BadPadding},
    };
    for (const auto& [field, problem] : cases) {
        try {
            (void)Security::decrypt(field);
            // Reached only when decrypt returns; without it a field that raises nothing would pass
            // unnoticed.
            ADD_FAILURE() << "deciphered " << field.toStdString();
        } catch (const CipherError& error) {
            EXPECT_EQ(error.problem(), problem) << field.toStdString() << ": " << error.what();
        }
    }
}

TEST(Security, StringToBase64EncodesUtf8WithPadding)
{
    // The padding follows the UTF-8 byte count: "é" is two bytes and gets one "=", "abc" is three
    // and gets none, and the seven bytes of "Lindmar" leave one over and get two.
    const std::vector<std::pair<QString, QString>> cases = {
        {QString(), QStringLiteral("")},
        {QStringLiteral("Lindmar"), QStringLiteral("TGluZG1hcg==")},
        {QStringLiteral("é"), QStringLiteral("w6k=")},
        {QStringLiteral("abc"), QStringLiteral("YWJj")},
    };
    for (const auto& [text, base64] : cases) {
        EXPECT_EQ(Security::stringToBase64(text), base64) << text.toStdString();
    }
}

} // namespace
