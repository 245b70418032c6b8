#include "app/helpers/text_linkifier.h"

#include "app/helpers/whats_app_display_linkifier.h"

#include <QRegularExpression>

namespace TextLinkifier {
namespace {

const QString kLinkColour = QStringLiteral("#2196F3");

using Kind = LinkifiedElement::Kind;

// Splits every plain element at the matches of `pattern`, each match made a
// link of `kind` by `link`.
template<typename MakeLink>
LinkifiedElements splitAt(const LinkifiedElements& elements, const QRegularExpression& pattern, MakeLink link)
{
    LinkifiedElements split;
    for (const LinkifiedElement& element : elements) {
        if (element.kind != Kind::text) {
            split.append(element);
            continue;
        }
        qsizetype at = 0;
        for (auto it = pattern.globalMatch(element.text); it.hasNext();) {
            const QRegularExpressionMatch match = it.next();
            if (match.capturedStart() > at)
                split.append({Kind::text, element.text.mid(at, match.capturedStart() - at), {}});
            split.append(link(match.captured()));
            at = match.capturedEnd();
        }
        if (at < element.text.size())
            split.append({Kind::text, element.text.mid(at), {}});
    }
    return split;
}

LinkifiedElement emailLink(const QString& found)
{
    return {Kind::email, found, QStringLiteral("mailto:") + found};
}

LinkifiedElement webLink(const QString& found)
{
    static const QRegularExpression scheme(QStringLiteral("^https?://"), QRegularExpression::CaseInsensitiveOption);
    const QString url = found.contains(scheme) ? found : QStringLiteral("https://") + found;
    return {Kind::url, QString(found).remove(scheme), url};
}

LinkifiedElement phoneLink(const QString& found)
{
    return {Kind::phone, found, QStringLiteral("tel:") + QString(found).remove(u' ')};
}

} // namespace

LinkifiedElements elements(const QString& text)
{
    static const QRegularExpression email(QStringLiteral(R"([\w.+-]+@[\w-]+(\.[\w-]+)+)"));
    // A web address ends before trailing punctuation, so "see a.com." links
    // "a.com" and leaves the period.
    static const QRegularExpression web(QStringLiteral(R"((https?://|www\.)[^\s<>"]*[^\s<>".,;:!?')\]])"),
                                        QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression phone(QStringLiteral(R"((?<![\w/])\+?\d[\d ]{8,14}\d(?!\w))"));
    LinkifiedElements found;
    if (!text.isEmpty())
        found.append({Kind::text, text, {}});
    found = splitAt(found, email, emailLink);
    found = splitAt(found, web, webLink);
    found = WhatsAppDisplayLinkifier::parse(found);
    return splitAt(found, phone, phoneLink);
}

QString toHtml(const LinkifiedElements& elements)
{
    QString html;
    for (const LinkifiedElement& element : elements) {
        if (element.kind == Kind::text)
            html += element.text.toHtmlEscaped();
        else
            html += QStringLiteral("<a style=\"color:%1; text-decoration:none\" href=\"%2\">%3</a>")
                        .arg(kLinkColour, element.url.toHtmlEscaped(), element.text.toHtmlEscaped());
    }
    return html.replace(u'\n', QStringLiteral("<br>"));
}

QString linkified(const QString& text)
{
    return toHtml(elements(text));
}

} // namespace TextLinkifier
