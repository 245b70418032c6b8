#include "app/ui/wrapping_label.h"

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QRectF>
#include <QTextLayout>
#include <QTextOption>

#include <algorithm>
#include <cmath>

namespace {

// QLabel tries a wrapped text at this many average characters, then at half
// and a quarter of it while the text stays short, for its preferred shape.
constexpr int kPreferredCharacters = 80;

// Characters QFontMetrics lays out otherwise than a plain wrapped layout:
// tabs expanded to stops of its own, carriage returns as spaces and the
// separator of a text's length variants.
bool hasSpecialCharacters(const QString& text)
{
    return text.contains(u'\t') || text.contains(u'\r') || text.contains(QChar(0x9C));
}

QString lineSeparated(QString text)
{
    text.replace(u'\n', QChar::LineSeparator);
    return text;
}

} // namespace

// A text shaped once in a font and broken into lines at any number of
// widths in turn, each time into the box QFontMetrics::boundingRect gives
// it wrapped at that width.
class WrappingLabel::ShapedText {
public:
    struct Lines {
        QSize box;
        int count = 0;
    };

    ShapedText(const QString& text, const QFont& font)
        : m_layout(lineSeparated(text), font), m_leading(QFontMetricsF(font).leading())
    {
        QTextOption option;
        option.setWrapMode(QTextOption::WordWrap);
        option.setTextDirection(Qt::LeftToRight);
        m_layout.setTextOption(option);
        // One layout session for good: a new one would shape the text again.
        m_layout.beginLayout();
    }
    ~ShapedText() { m_layout.endLayout(); }
    Q_DISABLE_COPY_MOVE(ShapedText)

    Lines at(int width)
    {
        m_layout.clearLayout();
        // Stacked as QFontMetrics stacks them: each line on a whole pixel
        // after the font's leading.
        qreal height = -m_leading;
        qreal widest = 0;
        for (QTextLine line = m_layout.createLine(); line.isValid(); line = m_layout.createLine()) {
            line.setLineWidth(std::max(0, width));
            height = std::ceil(height + m_leading);
            line.setPosition(QPointF(0, height));
            height += line.ascent() + line.descent();
            widest = std::max(widest, line.naturalTextWidth());
        }
        return {QRectF(0, 0, widest, height).toAlignedRect().size(), m_layout.lineCount()};
    }

private:
    QTextLayout m_layout;
    qreal m_leading;
};

WrappingLabel::WrappingLabel(const QString& text, QWidget* parent) : QLabel(text, parent)
{
    setWordWrap(true);
    setTextFormat(Qt::PlainText);
}

WrappingLabel::~WrappingLabel() = default;

WrappingLabel::ShapedText& WrappingLabel::shaped() const
{
    if (!m_shaped)
        m_shaped = std::make_unique<ShapedText>(text(), font());
    return *m_shaped;
}

QSize WrappingLabel::sizeAt(int width) const
{
    if (minimumWidth() > 0)
        width = std::max(width, minimumWidth());
    const QFontMetrics metrics = fontMetrics();
    const bool preferred = width < 0;
    if (preferred)
        width = std::min(metrics.averageCharWidth() * kPreferredCharacters, maximumWidth());
    QSize box = shaped().at(width).box;
    if (preferred && box.height() < 4 * metrics.lineSpacing() && box.width() > width / 2)
        box = shaped().at(width / 2).box;
    if (preferred && box.height() < 2 * metrics.lineSpacing() && box.width() > width / 4)
        box = shaped().at(width / 4).box;
    return box.expandedTo(minimumSize());
}

WrappingLabel::Setup WrappingLabel::setup() const
{
    return {.text = text(),
            .font = font(),
            .minimum = minimumSize(),
            .maximum = maximumSize(),
            .contents = contentsMargins(),
            .margin = margin(),
            .indent = indent(),
            .frame = frameWidth(),
            .alignment = alignment(),
            .format = textFormat(),
            .interaction = textInteractionFlags(),
            .wordWrap = wordWrap(),
            .hasBuddy = buddy() != nullptr};
}

bool WrappingLabel::measuresItself() const
{
    if (!m_measuresItself) {
        const Setup& now = m_setup;
        const bool plain =
            now.format == Qt::PlainText || (now.format == Qt::AutoText && !Qt::mightBeRichText(now.text));
        // QLabel leaves out a left-to-right text's centring when it
        // measures; it keeps a right or bottom alignment, whose offsets
        // round the box otherwise.
        const bool leftTop = !(now.alignment & (Qt::AlignRight | Qt::AlignJustify | Qt::AlignBottom));
        const bool selectable = now.interaction & (Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
        m_measuresItself = plain && now.wordWrap && !now.text.isEmpty() && !now.text.isRightToLeft() &&
                           !hasSpecialCharacters(now.text) && leftTop && !selectable && now.margin == 0 &&
                           now.indent < 0 && now.frame == 0 && now.contents.isNull() && !now.hasBuddy;
    }
    return *m_measuresItself;
}

const WrappingLabel::Measures& WrappingLabel::measures() const
{
    if (!m_measures) {
        const QSize hint = sizeAt(-1);
        const QSize unwrapped = sizeAt(QWIDGETSIZE_MAX);
        // A wider line never breaks sooner, so the text's own width holds it
        // unwrapped at every width from there, unless a glyph reaching past
        // its advance wraps it there.
        const ShapedText::Lines lines = shaped().at(QWIDGETSIZE_MAX);
        const bool holds = shaped().at(lines.box.width()).count == lines.count;
        m_measures = Measures{.hint = hint,
                              // The widest word's width and the unwrapped text's height.
                              .minimum = {sizeAt(0).width(), unwrapped.height()},
                              .unwrappedWidth = holds ? lines.box.width() : QWIDGETSIZE_MAX,
                              .unwrappedHeight = unwrapped.height()};
    }
    return *m_measures;
}

void WrappingLabel::checkCache() const
{
    Setup now = setup();
    if (now == m_setup)
        return;
    m_setup = std::move(now);
    forget();
}

void WrappingLabel::forget() const
{
    m_measuresItself.reset();
    m_shaped.reset();
    m_measures.reset();
    m_heights.clear();
}

QSize WrappingLabel::sizeHint() const
{
    ensurePolished();
    checkCache();
    return measuresItself() ? measures().hint : QLabel::sizeHint();
}

QSize WrappingLabel::minimumSizeHint() const
{
    ensurePolished();
    checkCache();
    return measuresItself() ? measures().minimum : QLabel::minimumSizeHint();
}

int WrappingLabel::heightForWidth(int width) const
{
    checkCache();
    const bool itself = measuresItself();
    if (itself && width >= measures().unwrappedWidth)
        return measures().unwrappedHeight;
    for (const auto& [known, height] : m_heights) {
        if (known == width)
            return height;
    }
    const int height = itself ? sizeAt(width).height() : QLabel::heightForWidth(width);
    if (m_heights.size() == kRememberedWidths)
        m_heights.erase(m_heights.begin());
    m_heights.push_back({width, height});
    return height;
}
