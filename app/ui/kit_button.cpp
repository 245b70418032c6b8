#include "app/ui/kit_button.h"

#include "app/helpers/ui_helper_layout.h"
#include "toolkit/async/uncaught_error.h"
#include "toolkit/media/media_query.h"
#include "toolkit/media/theme.h"
#include "toolkit/time/animation.h"

#include <QEvent>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLayoutItem>
#include <QPainter>
#include <QPainterPath>
#include <QStyle>

#include <algorithm>
#include <chrono>
#include <cmath>

namespace {

constexpr double kFullWidthHeightTablet = 50;
constexpr double kFullWidthHeightPhone = 47;
// Of the window's height.
constexpr double kShrunkHeightTablet = 0.032;
constexpr double kShrunkHeightPhone = 0.038;
constexpr double kTabletLabelScale = 1.4;
constexpr std::chrono::milliseconds kFade{200};
// The toolkit's overlay over a raised button, in its theme's primary colour.
constexpr double kHoverOverlay = 0.08;
constexpr double kPressOverlay = 0.10;
// The toolkit's fill of an inert raised button: its text colour at 12 %.
const QColor kInertFill = QColor::fromRgbF(0x1D / 255.0, 0x1B / 255.0, 0x20 / 255.0, 0.12);

// The box QLabel lays an unwrapped text out in: wide and tall enough for
// any line it shows.
constexpr int kLabelBox = 2000;

int roundedLength(double length)
{
    return int(std::lround(length));
}

Qt::LayoutDirection directionOf(const QString& text)
{
    return text.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight;
}

// Where QLabel puts a plain text in its box: at the start of the text's own
// direction, in the middle, tabs expanded.
int labelAlignment(const QString& text)
{
    return int(QStyle::visualAlignment(directionOf(text), Qt::AlignLeft | Qt::AlignVCenter)) | Qt::TextExpandTabs;
}

// A title shown as it reads: a button would take an ampersand for its
// shortcut's mark.
QString literalText(QString title)
{
    return title.replace(u'&', QStringLiteral("&&"));
}

} // namespace

// The label's place in the row: the size a one-line QLabel of the title
// asks for, and the box a row gives such a label aligned to the middle,
// where the button paints the title.
class KitButton::LabelItem final : public QLayoutItem {
public:
    explicit LabelItem(const KitButton& button) : QLayoutItem(Qt::AlignVCenter), m_button(button) {}

    [[nodiscard]] QSize sizeHint() const override { return m_button.labelSize(); }
    // A one-line label shrinks no narrower than its text and may grow.
    [[nodiscard]] QSize minimumSize() const override { return sizeHint(); }
    [[nodiscard]] QSize maximumSize() const override { return {QWIDGETSIZE_MAX, QLAYOUTSIZE_MAX}; }
    [[nodiscard]] Qt::Orientations expandingDirections() const override { return {}; }
    [[nodiscard]] bool isEmpty() const override { return false; }
    [[nodiscard]] QRect geometry() const override { return m_box; }
    void setGeometry(const QRect& rect) override
    {
        // The whole width, its own height at most, centred upright.
        const int height = std::min(rect.height(), sizeHint().height());
        m_box = QRect(rect.x(), rect.y() + (rect.height() - height) / 2, rect.width(), height);
    }

private:
    const KitButton& m_button;
    QRect m_box;
};

KitButton::KitButton(Content content, Look look, QWidget* parent)
    : QAbstractButton(parent),
      m_isFullWidth(content.isFullWidth),
      m_fontSize(content.fontSize),
      m_height(content.height),
      m_look(std::move(look)),
      m_title(std::move(content.title)),
      m_labelColor(content.labelColor),
      m_labelFont(chosenLabelFont()),
      m_labelItem(new LabelItem(*this))
{
    setSizePolicy(m_isFullWidth ? QSizePolicy::Expanding : QSizePolicy::Fixed, QSizePolicy::Fixed);
    setText(literalText(m_title));
    setAccessibleName(m_title);

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(roundedLength(content.insets.left), roundedLength(content.insets.top),
                            roundedLength(content.insets.right), roundedLength(content.insets.bottom));
    row->setSpacing(0);
    row->addStretch();
    if (content.leading) {
        row->addWidget(content.leading, 0, Qt::AlignVCenter);
        row->addSpacing(content.leadingGap);
    }
    row->addItem(m_labelItem);
    if (content.trailing)
        row->addWidget(content.trailing, 0, Qt::AlignVCenter);
    row->addStretch();

    if (content.onPressed) {
        setCursor(Qt::PointingHandCursor);
        connect(this, &QAbstractButton::clicked, this,
                [onPressed = std::move(content.onPressed)] { tk::guarded(onPressed); });
    } else {
        setEnabled(false);
    }
    connect(this, &QAbstractButton::pressed, this, [this] { fadeOverlayTo(kPressOverlay); });
    connect(this, &QAbstractButton::released, this, [this] { fadeOverlayTo(underMouse() ? kHoverOverlay : 0); });
}

KitButton::~KitButton() = default;

QString KitButton::title() const
{
    return m_title;
}

QSize KitButton::labelSize() const
{
    if (!m_labelSize) {
        const QFontMetrics metrics(m_labelFont);
        // QLabel keeps room for one average character when it has no text.
        m_labelSize = m_title.isEmpty() ? QSize(metrics.averageCharWidth(), metrics.lineSpacing())
                                        : metrics
                                              .boundingRect(QRect(0, 0, kLabelBox, kLabelBox),
                                                            labelAlignment(m_title) & ~Qt::AlignVCenter, m_title)
                                              .size();
    }
    return *m_labelSize;
}

QSize KitButton::sizeHint() const
{
    double height = 0;
    if (m_height) {
        height = *m_height;
    } else {
        const bool tablet = UIHelper::isTabletScreen(this);
        if (m_isFullWidth)
            height = tablet ? kFullWidthHeightTablet : kFullWidthHeightPhone;
        else
            height = tk::MediaQuery::of(this).size.height() * (tablet ? kShrunkHeightTablet : kShrunkHeightPhone);
        // On a short window the share of its height is less than the label
        // needs; the label is never cut.
        height = std::max(height, double(labelSize().height()));
    }
    return {layout()->sizeHint().width(), roundedLength(height)};
}

QSize KitButton::minimumSizeHint() const
{
    // The height is the rule's even where the label would want more, and a
    // full-width button may be narrower than its content.
    const QSize hint = sizeHint();
    return {m_isFullWidth ? 0 : hint.width(), hint.height()};
}

QFont KitButton::chosenLabelFont() const
{
    QFont font = tk::themeFont(this, m_fontSize, QFont::DemiBold);
    // Tablets scale the label by their own factor instead of the window's.
    if (UIHelper::isTabletScreen(this))
        font.setPixelSize(std::max(1, roundedLength(m_fontSize * kTabletLabelScale)));
    // What the label's font leaves unset comes from the button's, for this
    // screen, as a child label's would.
    return {font.resolve(this->font()), this};
}

void KitButton::applyMetrics()
{
    const QFont font = chosenLabelFont();
    if (font != m_labelFont) {
        m_labelFont = font;
        m_labelSize.reset();
        layout()->invalidate();
        update();
    }
    updateGeometry();
}

void KitButton::showEvent(QShowEvent* event)
{
    QAbstractButton::showEvent(event);
    // Made before it was placed, the button may have measured another window.
    applyMetrics();
}

bool KitButton::event(QEvent* event)
{
    // The app's text scale changed (the application font comes with it): so
    // may have the screen type, which picks the label's size and the
    // button's height.
    if (event->type() == QEvent::ApplicationFontChange || event->type() == QEvent::FontChange)
        applyMetrics();
    if (isEnabled() && !isDown()) {
        if (event->type() == QEvent::Enter)
            fadeOverlayTo(kHoverOverlay);
        else if (event->type() == QEvent::Leave)
            fadeOverlayTo(0);
    }
    return QAbstractButton::event(event);
}

void KitButton::fadeOverlayTo(double opacity)
{
    const double from = m_overlay;
    m_fade = std::make_unique<tk::Animation>(
        kFade,
        [this, from, opacity](double progress) {
            m_overlay = from + (opacity - from) * progress;
            update();
        },
        [] {});
    m_fade->start();
}

void KitButton::paintEvent(QPaintEvent*)
{
    paintFill();
    paintLabel();
}

void KitButton::paintFill()
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QPainterPath shape;
    shape.addRoundedRect(box, m_look.cornerRadius, m_look.cornerRadius);

    painter.fillPath(shape, !isEnabled() && m_look.showsInert ? kInertFill : m_look.fill);
    if (m_overlay > 0) {
        QColor overlay = tk::theme().primaryColor;
        overlay.setAlphaF(float(m_overlay));
        painter.fillPath(shape, overlay);
    }
    if (m_look.border) {
        painter.setPen(QPen(*m_look.border, 1));
        painter.drawPath(shape);
    }
}

void KitButton::paintLabel()
{
    const QRect box = m_labelItem->geometry();
    if (box.isEmpty() || m_title.isEmpty())
        return;
    // As a QLabel of the title paints itself in that box: a painter of its
    // own clipped to the box (glyphs may reach past their line), in the
    // label's font, its text colour and the background of a label's
    // palette.
    QPainter painter(this);
    painter.setClipRect(box);
    painter.setFont(m_labelFont);
    QPalette colors = palette();
    colors.setColor(QPalette::WindowText, m_labelColor);
    painter.setBackground(colors.window());
    const int force = directionOf(m_title) == Qt::LeftToRight ? Qt::TextForceLeftToRight : Qt::TextForceRightToLeft;
    style()->drawItemText(&painter, box, labelAlignment(m_title) | force, colors, isEnabled(), m_title,
                          QPalette::WindowText);
}
