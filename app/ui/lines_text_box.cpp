#include "app/ui/lines_text_box.h"

#include <QTextDocument>

#include <cmath>

namespace {

constexpr int kTextBoxPadding = 10;

} // namespace

LinesTextBox::LinesTextBox(const QString& hintText, int lines, QWidget* parent) : QPlainTextEdit(parent)
{
    setPlaceholderText(hintText);
    setTabChangesFocus(true);
    setStyleSheet(QStringLiteral("QPlainTextEdit { background: transparent; color: #212121; font-size: 15px; "
                                 "border: 1px solid #D4D4D4; border-radius: 8px; padding: %1px; }"
                                 "QPlainTextEdit:focus { border-color: #843CD3; }")
                      .arg(kTextBoxPadding));
    ensurePolished();
    const int margins = 2 * (frameWidth() + kTextBoxPadding + int(std::ceil(document()->documentMargin())));
    setFixedHeight(lines * fontMetrics().lineSpacing() + margins);
}
