#include "tools/local-platform/session_tokens.h"

#include "tools/local-platform/cache_files.h"
#include "tools/local-platform/replies.h"

#include <QMessageAuthenticationCode>

namespace platform_demo {
namespace {

constexpr qsizetype kSessionKeyBytes = 32;
constexpr int kSessionNonceBytes = 18;
constexpr auto kSessionTokenEncoding = QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals;

// Equal texts, in a time that does not tell how much of them matched.
bool sameSignature(const QByteArray& left, const QByteArray& right)
{
    if (left.size() != right.size())
        return false;
    char difference = 0;
    for (qsizetype i = 0; i < left.size(); ++i)
        difference = char(difference | (left[i] ^ right[i]));
    return difference == 0;
}

} // namespace

SessionTokens::SessionTokens()
    : m_key(cachedSecret(platformCacheFolder() + QStringLiteral("/session-key"), kSessionKeyBytes))
{}

QByteArray SessionTokens::signature(const QString& userId, const QByteArray& nonce) const
{
    return QMessageAuthenticationCode::hash(userId.toUtf8() + '\n' + nonce, m_key, QCryptographicHash::Sha256)
        .toBase64(kSessionTokenEncoding);
}

QString SessionTokens::issue(const QString& userId) const
{
    const QByteArray nonce = randomToken(kSessionNonceBytes).toLatin1();
    return QString::fromLatin1(nonce + '.' + signature(userId, nonce));
}

bool SessionTokens::isTokenOf(const QString& userId, const QString& token) const
{
    const QByteArray text = token.toLatin1();
    const qsizetype dot = text.indexOf('.');
    return !userId.isEmpty() && dot > 0 && sameSignature(text.mid(dot + 1), signature(userId, text.left(dot)));
}

} // namespace platform_demo
