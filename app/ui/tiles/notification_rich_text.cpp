/*
 * Turns a notification's text into a widget in three steps: build puts in the user's name,
 * richText chooses between linkified plain text and markup, and safeHtml takes the pictures out of
 * markup. The pictures come back as a list and are stacked under the text in a column. An
 * exception from richText or safeHtml ends in build, which logs it and falls back to a plain
 * label.
 */
#include "app/ui/tiles/notification_rich_text.h"

#include "app/helpers/logging_helper.h"
#include "app/helpers/text_linkifier.h"
#include "app/helpers/ui_helper_markup.h"
#include "app/ui/image_builder.h"
#include "app/ui/linked_text.h"
#include "app/ui/text_style_apply.h"
#include "toolkit/async/uncaught_error.h"

#include <QLabel>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFragment>
#include <QVBoxLayout>

#include <exception>
#include <stdexcept>
#include <utility>
#include <vector>

namespace NotificationRichText {
namespace {

// These equal the default card's picture gap and height but are separate constants, so a change
// there does not reach pictures taken from markup.
constexpr int kPictureGap = 8;
constexpr double kPictureHeight = 100;

QLabel* plainLabel(const QString& text, const TextStyle& style)
{
    auto* label = new QLabel(text);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    // Without interaction the label ignores mouse presses, so they go on to its parent.
    label->setTextInteractionFlags(Qt::NoTextInteraction);
    applyTextStyle(label, style);
    return label;
}

QWidget* richText(const QString& text, const TextStyle& style)
{
    if (!UIHelper::isHTML(text))
        return linkedText(TextLinkifier::linkified(text), style);
    const SafeHtml safe = safeHtml(text);
    QWidget* shown = linkedText(safe.html, style);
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
    // Checked before the document is built, so a huge text is never laid out. The length is in
    // UTF-16 units: 20000 still passes, 20001 throws, and build then shows the text plain.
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
            // Only noted here; removal waits until the walk is over, because editing the document
            // would upset the block and fragment iterators.
            pictureSpans.emplace_back(fragment.position(), fragment.length());
        }
    }
    // From the end, so the earlier positions stay where they were.
    for (auto span = pictureSpans.rbegin(); span != pictureSpans.rend(); ++span) {
        // With one-character pictures at 5 and 9, taking out 9 first leaves 5 correct; the other
        // way round, the second would have moved to 8.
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

QWidget* build(const QString& text, const TextStyle& style, const QString& userName)
{
    // A name is text: inside markup it must not become markup.
    const QString name = UIHelper::isHTML(text) ? userName.toHtmlEscaped() : userName;
    // replace changes its string in place, so it works on a copy of the text, and it fills every
    // {name} in it.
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
