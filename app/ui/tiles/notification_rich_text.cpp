#include "app/ui/tiles/notification_rich_text.h"

#include "app/helpers/logging_helper.h"
#include "app/helpers/ui_helper_links.h"
#include "app/helpers/ui_helper_markup.h"
#include "app/helpers/ui_helper_messages.h"
#include "app/ui/image_builder.h"
#include "app/ui/text_style_apply.h"
#include "app/ui/tiles/notification_text_view.h"
#include "config/build_settings.h"
#include "toolkit/async/uncaught_error.h"

#include <QLabel>
#include <QPointer>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFragment>
#include <QVBoxLayout>

#include <algorithm>
#include <exception>
#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

namespace NotificationRichText {
namespace {

constexpr int kPictureGap = 8;
constexpr double kPictureHeight = 100;
const QString kLinkColour = QStringLiteral("#2196F3");

// Loads no resource at all: pictures are shown apart, and nothing else in a
// notification may reach a file or the network.
class ResourcelessDocument final : public QTextDocument {
protected:
    QVariant loadResource(int, const QUrl&) override { return {}; }
};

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

void openNotificationLink(const QPointer<QWidget>& context, const QString& link)
{
    if (!context || link.trimmed().isEmpty())
        return;
    try {
        UIHelper::openLinks(context, link);
    } catch (const std::exception&) {
        UIHelper::showMessage(context, UIHelper::couldNotOpen(link));
    }
}

QWidget* textView(const QString& html, const TextStyle& style)
{
    auto document = std::make_unique<ResourcelessDocument>();
    document->setHtml(html);
    auto* view = new NotificationTextView(std::move(document), html);
    applyTextStyle(view, style);
    QObject::connect(view, &NotificationTextView::linkActivated, view,
                     [view = QPointer<QWidget>(view)](const QString& link) {
                         tk::guarded([&] { openNotificationLink(view, link); });
                     });
    return view;
}

QLabel* plainLabel(const QString& text, const TextStyle& style)
{
    auto* label = new QLabel(text);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setTextInteractionFlags(Qt::NoTextInteraction);
    applyTextStyle(label, style);
    return label;
}

QWidget* richText(const QString& text, const TextStyle& style)
{
    if (!UIHelper::isHTML(text))
        return textView(linkified(text), style);
    const SafeHtml safe = safeHtml(text);
    QWidget* shown = textView(safe.html, style);
    if (safe.pictures.isEmpty())
        return shown;
    auto* column = new QWidget;
    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(kPictureGap);
    layout->addWidget(shown);
    for (const QString& picture : safe.pictures)
        layout->addWidget(new ImageBuilder({.imageUrl = picture, .height = kPictureHeight, .aspectRatio = 16.0 / 9}));
    return column;
}

} // namespace

SafeHtml safeHtml(const QString& html)
{
    if (html.size() > kMaxMarkupLength)
        throw std::length_error("the markup is too long to lay out");
    // Markup that can name no resource (no picture, style sheet link or
    // background) is shown as it is; only the rest goes through a document
    // to be taken apart.
    if (!html.contains(QStringLiteral("<img"), Qt::CaseInsensitive) &&
        !html.contains(QStringLiteral("<link"), Qt::CaseInsensitive) &&
        !html.contains(QStringLiteral("background"), Qt::CaseInsensitive))
        return {html, {}};
    ResourcelessDocument document;
    document.setHtml(html);
    SafeHtml safe;
    std::vector<std::pair<int, int>> pictureSpans;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (QTextBlock::iterator it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (!fragment.charFormat().isImageFormat())
                continue;
            safe.pictures.append(fragment.charFormat().toImageFormat().name());
            pictureSpans.emplace_back(fragment.position(), fragment.length());
        }
    }
    // From the end, so the earlier positions stay where they were.
    for (auto span = pictureSpans.rbegin(); span != pictureSpans.rend(); ++span) {
        QTextCursor cursor(&document);
        cursor.setPosition(span->first);
        cursor.setPosition(span->first + span->second, QTextCursor::KeepAnchor);
        cursor.removeSelectedText();
    }
    // The document's own default font would override the card's text style.
    static const QRegularExpression bodyStyle(QStringLiteral(R"(<body\s+style="[^"]*">)"));
    safe.html = document.toHtml().replace(bodyStyle, QStringLiteral("<body>"));
    return safe;
}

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

QWidget* build(const QString& text, const TextStyle& style, const QString& userName)
{
    // A name is text: inside markup it must not become markup.
    const QString name = UIHelper::isHTML(text) ? userName.toHtmlEscaped() : userName;
    const QString named = QString(text).replace(QStringLiteral("{name}"), name);
    try {
        return richText(named, style);
    } catch (...) {
        dLog(QStringLiteral("Error parsing HTML: ") +
             QString::fromStdString(tk::describeError(std::current_exception())));
        return plainLabel(named, style);
    }
}

} // namespace NotificationRichText
