#include "app/ui/one_line_label.h"

#include <QFontMetrics>
#include <QRect>

namespace {

// The box QLabel lays an unwrapped text out in: wide and tall enough for
// any line it shows.
constexpr int kOneLineBox = 2000;

} // namespace

OneLineLabel::OneLineLabel(const QString& text, QWidget* parent) : QLabel(text, parent)
{}

bool OneLineLabel::isPlainLine() const
{
    const bool plain = textFormat() == Qt::PlainText || (textFormat() == Qt::AutoText && !Qt::mightBeRichText(text()));
    // A picture or a movie takes the place of the text, which leaves it
    // empty; a buddy shows the text's mnemonic.
    return plain && !wordWrap() && !text().isEmpty() && margin() == 0 && indent() < 0 && frameWidth() == 0 &&
           contentsMargins().isNull() && buddy() == nullptr;
}

QSize OneLineLabel::sizeHint() const
{
    if (!isPlainLine())
        return QLabel::sizeHint();
    if (!m_measured || m_measuredText != text() || m_measuredFont != font()) {
        m_measuredText = text();
        m_measuredFont = font();
        m_measured =
            fontMetrics()
                .boundingRect(QRect(0, 0, kOneLineBox, kOneLineBox), Qt::AlignLeft | Qt::TextExpandTabs, text())
                .size();
    }
    return m_measured->expandedTo(minimumSize());
}

QSize OneLineLabel::minimumSizeHint() const
{
    return isPlainLine() ? sizeHint() : QLabel::minimumSizeHint();
}
