#include "app/ui/lines_text_box.h"

#include "toolkit/media/theme.h"

#include <QAbstractTextDocumentLayout>
#include <QEvent>
#include <QTextDocument>

#include <algorithm>

#include <cmath>

namespace {

constexpr int kTextBoxPadding = 10;
constexpr double kTextSize = 15;

} // namespace

LinesTextBox::LinesTextBox(const QString& hintText, int lines, QWidget* parent)
    : QPlainTextEdit(parent), m_lines(lines), m_maxLines(lines)
{
    setPlaceholderText(hintText);
    setTabChangesFocus(true);
    setStyleSheet(QStringLiteral("QPlainTextEdit { background: transparent; color: #212121; "
                                 "border: 1px solid #D4D4D4; border-radius: 8px; padding: %1px; }"
                                 "QPlainTextEdit:focus { border-color: #843CD3; }")
                      .arg(kTextBoxPadding));
    tk::setThemeFont(this, kTextSize);
    ensurePolished();
    fitHeight();
}

void LinesTextBox::setMaxLines(int maxLines)
{
    m_maxLines = std::max(maxLines, m_lines);
    // The plain-text layout measures its height in lines.
    connect(document()->documentLayout(), &QAbstractTextDocumentLayout::documentSizeChanged, this,
            [this] { fitHeight(); });
    fitHeight();
}

void LinesTextBox::changeEvent(QEvent* event)
{
    QPlainTextEdit::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        fitHeight();
}

void LinesTextBox::fitHeight()
{
    const int margins = 2 * (frameWidth() + kTextBoxPadding + int(std::ceil(document()->documentMargin())));
    const int textLines = int(std::ceil(document()->documentLayout()->documentSize().height()));
    const int shown = std::clamp(textLines, m_lines, m_maxLines);
    setFixedHeight(shown * fontMetrics().lineSpacing() + margins);
}
