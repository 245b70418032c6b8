#pragma once

#include <QString>

// The field cipher shared with the server: AES-128-CBC with PKCS7 padding
// under one key from the build settings. The server sends some fields
// enciphered ("<cipher base64>:<iv base64>"); the app enciphers its request
// token with the fixed IV of the build settings and sends the cipher text
// alone. Stateless; every call sets up its own cipher. Neither the key nor a
// deciphered value is ever logged.
class Security final {
public:
    Security() = delete;

    // The standard base64 of the cipher text of `text`'s UTF-8 bytes under
    // the fixed IV; a blank text (null, empty or only white space) comes back
    // unchanged. Throws CipherError only when the IV build setting is not 16
    // bytes in base64.
    [[nodiscard]] static QString encrypt(const QString& text);
    // `text` as the server sends an enciphered field: encrypt's cipher text,
    // a colon and the build's IV in base64.
    [[nodiscard]] static QString encryptField(const QString& text);

    // The plain text of an enciphered server field, deciphered with the IV
    // the field carries; the empty text for a blank one. Parts after the
    // second colon are ignored; malformed UTF-8 in the plain bytes becomes
    // U+FFFD. Throws CipherError for a field without an IV part, base64 that
    // does not decode, an IV that is not 16 bytes, a cipher text that is empty
    // or not a whole number of blocks, or padding that does not check out.
    [[nodiscard]] static QString decrypt(const QString& field);

    // The standard base64 (padded) of `text`'s UTF-8 bytes.
    [[nodiscard]] static QString stringToBase64(const QString& text);
};
