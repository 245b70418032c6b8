#include "app/screens/update_screen/styled_button.h"

#include "app/ui/text_style_apply.h"
#include "toolkit/async/uncaught_error.h"
#include "toolkit/color/qcolor.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace {

// The toolkit's smallest raised button.
constexpr int kMinWidth = 64;
constexpr int kMinHeight = 40;
// How much darker the fill turns under the pointer and while pressed.
constexpr int kHoverDarker = 108;
constexpr int kPressDarker = 118;

int rounded(double length)
{
    return int(std::lround(length));
}

} // namespace

StyledButton::StyledButton(Properties properties, QWidget* parent)
    : QAbstractButton(parent), m_style(std::move(properties.style))
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setText(properties.title);
    setAttribute(Qt::WA_Hover);
    setCursor(Qt::PointingHandCursor);

    auto* label = new QLabel(properties.title);
    label->setAlignment(Qt::AlignCenter);
    // Presses go to the button, not the label.
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    applyTextStyle(label, properties.titleStyle);
    auto* row = new QHBoxLayout(this);
    const EdgeInsets& insets = properties.insets;
    row->setContentsMargins(rounded(insets.left), rounded(insets.top), rounded(insets.right), rounded(insets.bottom));
    row->addWidget(label);

    if (properties.onPressed)
        connect(this, &QAbstractButton::clicked, this,
                [onPressed = std::move(properties.onPressed)] { tk::guarded(onPressed); });
}

QSize StyledButton::sizeHint() const
{
    const QSize content = layout()->sizeHint();
    return {std::max(kMinWidth, content.width()), std::max(kMinHeight, content.height())};
}

void StyledButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QPainterPath shape;
    shape.addRoundedRect(box, m_style.cornerRadius, m_style.cornerRadius);

    QColor fill = tk::toQColor(m_style.backgroundColor);
    if (isDown())
        fill = fill.darker(kPressDarker);
    else if (underMouse())
        fill = fill.darker(kHoverDarker);
    painter.fillPath(shape, fill);
    if (m_style.border) {
        painter.setPen(QPen(tk::toQColor(m_style.border->color), m_style.border->width));
        painter.drawPath(shape);
    }
}
