/*
 * Makes a styled label without a parent. The plain-text format shows markup characters as they are
 * instead of interpreting them.
 */
#include "app/screens/test_series/result_text.h"

#include "app/ui/text_style_apply.h"

#include <QLabel>

QLabel* resultText(const QString& text, const TextStyle& style, Qt::Alignment alignment, bool wrap)
{
    auto* label = new QLabel(text);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(alignment);
    label->setWordWrap(wrap);
    applyTextStyle(label, style);
    return label;
}
