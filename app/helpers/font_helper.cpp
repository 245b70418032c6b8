/*
 * Finds the fonts that an HTML fragment names, downloads them one at a time and registers them
 * with Qt. loadFontsFromHtml takes the pairs of family and address from
 * extractFontLinksAndFamilies and awaits loadFont for those with an address. loadFont skips
 * families already in the process-wide set, then fetches, registers and records, in that order.
 * Fetching and registering report trouble by throwing, and loadFont turns that into a log line.
 * The set and the network manager are shared without a lock.
 */
#include "app/helpers/font_helper.h"

#include "app/helpers/html_character_references.h"
#include "app/helpers/logging_helper.h"
#include "platform/firebase/common/url_policy.h"

#include <QCoreApplication>
#include <QFont>
#include <QFontDatabase>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QRegularExpression>
#include <QSet>
#include <QUrl>

#include <qcoro/qcoronetworkreply.h>

#include <algorithm>
#include <memory>
#include <stdexcept>

namespace {

constexpr auto kCaseless = QRegularExpression::CaseInsensitiveOption;
constexpr auto kCaselessDotAll =
    QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption;
// Qt counts this as time without any progress, so a slow font that keeps arriving is not cut off
// after 30 seconds.
constexpr int kFontTransferTimeoutMs = 30'000;
constexpr int kFontMaxRedirects = 5;

// Families registered in this process.
QSet<QString>& loadedFonts()
{
    static QSet<QString> families;
    return families;
}

QNetworkAccessManager& fontNetwork()
{
    // A child of the application, so it goes before Qt's network does.
    static auto* network = new QNetworkAccessManager(QCoreApplication::instance());
    return *network;
}

void addFamily(FontHelper::FontLinks& links, const QString& family, const QString& address)
{
    const QString name = family.trimmed();
    // The first entry for a name stays. If "Lato" was added with an address, a later "Lato"
    // without one changes nothing. Names are compared after trimming and with their letter case.
    const bool known = std::any_of(links.begin(), links.end(), [&](const auto& link) { return link.first == name; });
    if (!name.isEmpty() && !known)
        links.emplace_back(name, address.trimmed());
}

// A redirect stays within what a first request may reach, and never goes from
// https to http.
bool isAllowedFontRedirect(const QUrl& from, const QUrl& to)
{
    return firebase::isAllowedUrl(to) &&
           !(from.scheme() == QLatin1String("https") && to.scheme() != QLatin1String("https"));
}

// Deletion waits for the event loop, because the coroutine may be resumed from one of the reply's
// own signals, and deleting it there would destroy an object still in use.
struct ReplyDeleter {
    void operator()(QNetworkReply* reply) const { reply->deleteLater(); }
};

// The font file at `address`; throws std::runtime_error naming the failure.
QCoro::Task<QByteArray> fetchFont(QString address)
{
    // Strict parsing makes a malformed address invalid instead of quietly repairing it.
    const QUrl url(address, QUrl::StrictMode);
    if (!url.isValid() || url.host().isEmpty() || !firebase::isAllowedUrl(url))
        throw std::runtime_error("not an https address");
    QNetworkRequest request(url);
    // With this policy Qt holds each redirect until redirectAllowed is emitted, so the handler
    // below must either emit it or abort.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::UserVerifiedRedirectPolicy);
    request.setMaximumRedirectsAllowed(kFontMaxRedirects);
    request.setTransferTimeout(kFontTransferTimeoutMs);
    const std::unique_ptr<QNetworkReply, ReplyDeleter> reply(fontNetwork().get(request));
    QNetworkReply* raw = reply.get();
    // Marks an abort made for size, which the reply's own error could not tell from a refused
    // redirect.
    bool tooLarge = false;
    QObject::connect(raw, &QNetworkReply::redirected, raw, [raw](const QUrl& target) {
        if (isAllowedFontRedirect(raw->url(), target))
            Q_EMIT raw->redirectAllowed();
        else
            raw->abort();
    });
    QObject::connect(raw, &QNetworkReply::downloadProgress, raw, [raw, &tooLarge](qint64 received, qint64 total) {
        // The total is -1 when the server declares no length. A declared size over 4 MiB stops the
        // transfer at the first progress report, an undeclared one once more than 4 MiB has
        // arrived.
        if (received > FontHelper::kMaxFontBytes || total > FontHelper::kMaxFontBytes) {
            tooLarge = true;
            raw->abort();
        }
    });
    co_await qCoro(raw).waitForFinished();
    // Comes before the general check, since the abort also sets an error on the reply.
    if (tooLarge)
        throw std::runtime_error("larger than the font limit");
    const int status = raw->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // A refused redirect ends here as well, through the error its abort left.
    if (raw->error() != QNetworkReply::NoError || status != 200)
        throw std::runtime_error("Failed to load font from " + address.toStdString());
    co_return raw->readAll();
}

// Registers `bytes` and lets the CSS name `family` stand for the font's own
// family name.
void registerFont(const QString& family, const QByteArray& bytes)
{
    const int id = QFontDatabase::addApplicationFontFromData(bytes);
    // Qt gives a negative id for data it cannot use, which becomes an empty list and so the
    // exception below.
    const QStringList registered = id < 0 ? QStringList() : QFontDatabase::applicationFontFamilies(id);
    if (registered.isEmpty())
        throw std::runtime_error("the file is no font");
    // If the CSS says "Body" and the file calls itself "Roboto", requests for "Body" are drawn
    // with "Roboto". No substitution is needed when the names differ only in case.
    if (!registered.contains(family, Qt::CaseInsensitive))
        QFont::insertSubstitution(family, registered.first());
}

} // namespace

FontHelper::FontLinks FontHelper::extractFontLinksAndFamilies(const QString& fragment)
{
    // The lazy match ends at the first font extension. "woff2" stands before "woff" because
    // alternatives are tried in order, and the shorter one would cut "a.woff2" to "a.woff".
    static const QRegularExpression fontAddress(QStringLiteral(R"(https?://\S+?\.(?:ttf|woff2|woff|otf))"), kCaseless);
    static const QRegularExpression styleBlock(QStringLiteral(R"(<style.*?>(.*?)</style>)"), kCaselessDotAll);
    static const QRegularExpression fontFace(
        QStringLiteral(R"re(@font-face\s*\{.*?font-family\s*:\s*['"]?([^;'"]+)['"]?.*?)re"
                       R"re(src\s*:\s*url\(['"]?(.*?)['"]?\).*?\})re"),
        kCaselessDotAll);
    static const QRegularExpression familyDeclaration(QStringLiteral(R"re(font-family\s*:\s*['"]?([^;'"]+)['"]?;)re"),
                                                      kCaseless);
    static const QRegularExpression inlineFamily(
        QStringLiteral(R"re(style=["'][^"']*font-family\s*:\s*['"]?([^;'"]+)['"]?;)re"), kCaseless);

    // Decoding comes first so that the patterns also see quotes written as character references.
    const QString decoded = decodeHtmlCharacterReferences(fragment);
    const QRegularExpressionMatch firstAddress = fontAddress.match(decoded);
    FontLinks links;
    for (auto blocks = styleBlock.globalMatch(decoded); blocks.hasNext();) {
        const QString content = blocks.next().captured(1);
        for (auto rules = fontFace.globalMatch(content); rules.hasNext();) {
            const QRegularExpressionMatch rule = rules.next();
            addFamily(links, rule.captured(1), rule.captured(2));
        }
        if (firstAddress.hasMatch()) {
            // This pattern also finds the families of the @font-face rules just handled; addFamily
            // drops them as known, so they keep their own addresses.
            for (auto declarations = familyDeclaration.globalMatch(content); declarations.hasNext();)
                addFamily(links, declarations.next().captured(1), firstAddress.captured(0));
        }
    }
    // Runs last, so that an empty address cannot take the place of one found in a style block.
    for (auto styles = inlineFamily.globalMatch(decoded); styles.hasNext();)
        addFamily(links, styles.next().captured(1), QString());
    return links;
}

QCoro::Task<> FontHelper::loadFontsFromHtml(QString fragment)
{
    // The range-for keeps the returned list alive through the suspensions in its body, so both
    // references stay valid.
    for (const auto& [family, address] : extractFontLinksAndFamilies(fragment)) {
        if (address.isEmpty()) {
            dLog(QStringLiteral("No address for font ") + family + QStringLiteral("; not fetched"));
            continue;
        }
        co_await loadFont(family, address);
    }
}

QCoro::Task<> FontHelper::loadFont(QString family, QString address)
{
    if (isLoaded(family)) {
        dLog(QStringLiteral("Font already loaded: ") + family);
        co_return;
    }
    try {
        const QByteArray bytes = co_await fetchFont(address);
        registerFont(family, bytes);
        // Recorded only after registration succeeded; a failure jumps past this line and leaves
        // the family open to another attempt.
        loadedFonts().insert(family);
        dLog(QStringLiteral("Loaded font: ") + family + QStringLiteral(" from ") + address);
    } catch (const std::exception& failure) {
        dLog(QStringLiteral("Font ") + family + QStringLiteral(" not loaded: ") + QString::fromUtf8(failure.what()));
    }
}

bool FontHelper::isLoaded(const QString& family)
{
    return loadedFonts().contains(family);
}
