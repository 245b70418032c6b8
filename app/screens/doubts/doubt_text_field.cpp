#include "app/screens/doubts/doubt_text_field.h"

#include "app/ui/text_style_apply.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetricsF>
#include <QTextBlock>

#include <algorithm>
#include <cmath>

DoubtTextField::DoubtTextField(const QString& hint, int minLines, int maxLines, QWidget* parent)
    : QPlainTextEdit(parent), m_minLines(minLines), m_maxLines(maxLines)
{
    setPlaceholderText(hint);
    setTabChangesFocus(true);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    applyTextStyle(this, {.fontSize = 15});
    connect(document(), &QTextDocument::contentsChanged, this, [this] { fitHeight(); });
    fitHeight();
}

void DoubtTextField::resizeEvent(QResizeEvent* event)
{
    QPlainTextEdit::resizeEvent(event);
    fitHeight();
}

void DoubtTextField::fitHeight()
{
    // Wrapped lines count: the layout knows them once the width is set.
    int lines = 0;
    for (QTextBlock block = document()->begin(); block.isValid(); block = block.next())
        lines += std::max(1, block.layout() ? block.layout()->lineCount() : 1);
    const int shown = std::clamp(lines, m_minLines, m_maxLines);
    // A scroll bar only once the text outgrows the most lines shown.
    setVerticalScrollBarPolicy(lines > m_maxLines ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    const int frame = 2 * (frameWidth() + int(std::ceil(document()->documentMargin())));
    const int lineHeight = int(std::ceil(QFontMetricsF(font()).lineSpacing())) + 1;
    const int height = shown * lineHeight + frame + contentsMargins().top() + contentsMargins().bottom();
    if (height != this->height())
        setFixedHeight(height);
}
