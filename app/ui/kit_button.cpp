#include "app/ui/kit_button.h"

#include "app/helpers/ui_helper_layout.h"
#include "app/ui/one_line_label.h"
#include "app/ui/widget_colors.h"
#include "toolkit/async/uncaught_error.h"
#include "toolkit/media/media_query.h"
#include "toolkit/media/theme.h"
#include "toolkit/time/animation.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>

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

int roundedLength(double length)
{
    return int(std::lround(length));
}

} // namespace

KitButton::KitButton(Content content, Look look, QWidget* parent)
    : QAbstractButton(parent),
      m_isFullWidth(content.isFullWidth),
      m_fontSize(content.fontSize),
      m_height(content.height),
      m_look(std::move(look)),
      m_label(new OneLineLabel(content.title))
{
    setSizePolicy(m_isFullWidth ? QSizePolicy::Expanding : QSizePolicy::Fixed, QSizePolicy::Fixed);
    setAccessibleName(content.title);
    setTextColor(m_label, content.labelColor);

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(roundedLength(content.insets.left), roundedLength(content.insets.top),
                            roundedLength(content.insets.right), roundedLength(content.insets.bottom));
    row->setSpacing(0);
    row->addStretch();
    if (content.leading) {
        row->addWidget(content.leading, 0, Qt::AlignVCenter);
        row->addSpacing(content.leadingGap);
    }
    row->addWidget(m_label, 0, Qt::AlignVCenter);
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
    applyMetrics();
}

KitButton::~KitButton() = default;

QString KitButton::title() const
{
    return m_label->text();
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
        height = std::max(height, double(m_label->sizeHint().height()));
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

void KitButton::applyMetrics()
{
    QFont font = tk::themeFont(this, m_fontSize, QFont::DemiBold);
    // Tablets scale the label by their own factor instead of the window's.
    if (UIHelper::isTabletScreen(this))
        font.setPixelSize(std::max(1, roundedLength(m_fontSize * kTabletLabelScale)));
    m_label->setFont(font);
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
