#include "app/helpers/text_linkifier.h"

#include "config/build_settings.h"

#include <QRegularExpression>

#include <algorithm>
#include <vector>

namespace TextLinkifier {
namespace {

const QString kLinkColour = QStringLiteral("#2196F3");

QString anchor(const QString& href, const QString& shown)
{
    return QStringLiteral("<a style=\"color:%1; text-decoration:none\" href=\"%2\">%3</a>")
        .arg(kLinkColour, href.toHtmlEscaped(), shown.toHtmlEscaped());
}

// One kind of link found in plain text: its pattern and how it is linked.
struct LinkRule {
    QRegularExpression pattern;
    QString (*link)(const QString& found);
};

QString webLink(const QString& found)
{
    static const QRegularExpression scheme(QStringLiteral("^https?://"), QRegularExpression::CaseInsensitiveOption);
    const QString whatsApp = QString::fromUtf8(settings::kWhatsappChatLinkPrefix);
    if (found.startsWith(whatsApp, Qt::CaseInsensitive))
        return anchor(found, found.mid(whatsApp.size()));
    const QString href = found.contains(scheme) ? found : QStringLiteral("https://") + found;
    return anchor(href, QString(found).remove(scheme));
}

QString emailLink(const QString& found)
{
    return anchor(QStringLiteral("mailto:") + found, found);
}

QString phoneLink(const QString& found)
{
    return anchor(QStringLiteral("tel:") + QString(found).remove(u' '), found);
}

const std::vector<LinkRule>& linkRules()
{
    // A web address ends before trailing punctuation, so "see a.com." links
    // "a.com" and leaves the period.
    static const std::vector<LinkRule> rules = {
        {QRegularExpression(QStringLiteral(R"([\w.+-]+@[\w-]+(\.[\w-]+)+)")), &emailLink},
        {QRegularExpression(QStringLiteral(R"((https?://|www\.)[^\s<>"]*[^\s<>".,;:!?')\]])"),
                            QRegularExpression::CaseInsensitiveOption),
         &webLink},
        {QRegularExpression(QStringLiteral(R"((?<![\w/])\+?\d[\d ]{8,14}\d(?!\w))")), &phoneLink},
    };
    return rules;
}

} // namespace

QString linkified(const QString& text)
{
    struct Found {
        qsizetype start;
        qsizetype length;
        QString html;
    };
    std::vector<Found> found;
    for (const LinkRule& rule : linkRules()) {
        for (auto it = rule.pattern.globalMatch(text); it.hasNext();) {
            const QRegularExpressionMatch match = it.next();
            const qsizetype start = match.capturedStart();
            const qsizetype end = match.capturedEnd();
            // An earlier rule's link wins where two overlap.
            const bool overlaps = std::ranges::any_of(
                found, [&](const Found& other) { return start < other.start + other.length && other.start < end; });
            if (!overlaps)
                found.push_back({start, end - start, rule.link(match.captured())});
        }
    }
    std::ranges::sort(found, {}, &Found::start);
    QString html;
    qsizetype at = 0;
    for (const Found& link : found) {
        html += text.mid(at, link.start - at).toHtmlEscaped() + link.html;
        at = link.start + link.length;
    }
    html += text.mid(at).toHtmlEscaped();
    return html.replace(u'\n', QStringLiteral("<br>"));
}

} // namespace TextLinkifier
