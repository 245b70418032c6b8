/*
 * Builds the labels, pictures and buttons that the onboarding designs share. The factory functions
 * return widgets without a parent, so the caller must place them in a layout or parent them. Text
 * given in pieces goes through richPieces into a rich-text label. Press handlers run through
 * tk::guarded: the login-style and outlined buttons get this from designButton, while the gradient
 * button, a plain QPushButton with a style sheet, does it itself.
 */
#include "app/screens/onboarding/onboarding_parts.h"

#include "app/config/flavor_config.h"
#include "app/config/screen_factories.h"
#include "app/helpers/page_route.h"
#include "app/helpers/style_helper.h"
#include "app/screens/update_screen/styled_button.h"
#include "app/ui/box_fit_rect.h"
#include "app/ui/text_style_apply.h"
#include "toolkit/async/uncaught_error.h"
#include "toolkit/color/qcolor.h"

#include <QLabel>
#include <QPainter>
#include <QPushButton>

namespace onboarding {
namespace {

constexpr double kButtonTextSize = 16;
constexpr double kCornerRadius = 8;
constexpr tk::Color kOnboardingWhite{0xFFFFFFFF};

} // namespace

QString richPieces(const QList<Piece>& pieces)
{
    QString html;
    for (const Piece& piece : pieces) {
        // Escaped before any tags are added, so ampersands and angle brackets in a piece show as
        // typed while the added tags still work.
        QString text = piece.text.toHtmlEscaped();
        // Colour and text go in through one arg call, so a %1 inside the text is not replaced. The
        // colour name carries no alpha, so a piece's colour comes out opaque.
        if (piece.color)
            text = QStringLiteral("<span style=\"color:%1\">%2</span>").arg(tk::toQColor(*piece.color).name(), text);
        if (piece.bold)
            text = QStringLiteral("<b>") + text + QStringLiteral("</b>");
        html += text;
    }
    // Blanks at the pieces' ends are kept as typed.
    return QStringLiteral("<span style=\"white-space:pre-wrap\">") + html + QStringLiteral("</span>");
}

QWidget* piecesLabel(const QList<Piece>& pieces, double fontSize, tk::Color color, Qt::Alignment alignment)
{
    auto* label = new QLabel(richPieces(pieces));
    label->setTextFormat(Qt::RichText);
    label->setWordWrap(true);
    label->setAlignment(alignment);
    applyTextStyle(label, {.color = color, .fontSize = fontSize});
    return label;
}

void fillWhite(QWidget* widget)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, Qt::white);
    widget->setPalette(palette);
    // A child widget does not paint its Window colour unless this is on.
    widget->setAutoFillBackground(true);
}

CoverPicture::CoverPicture(const AssetImage& image, QWidget* parent) : QWidget(parent), m_image(image.resourcePath())
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

QSize CoverPicture::sizeHint() const
{
    // An image that failed to load still gives the layout a size, 100 by 100.
    return m_image.isNull() ? QSize(100, 100) : m_image.size();
}

void CoverPicture::paintEvent(QPaintEvent*)
{
    if (m_image.isNull())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // Cover scales by the larger ratio, so the picture can overrun the widget: 200 by 100 in a 100
    // by 100 box keeps its size, and half its width falls outside.
    painter.setClipRect(rect());
    painter.drawImage(fittedRect(BoxFit::Cover, QSizeF(m_image.size()), QRectF(rect())), m_image);
}

QWidget* designButton(const QString& title, const ButtonStyle& style, tk::Color textColor, int height,
                      std::function<void()> onPressed)
{
    auto* button = new StyledButton({.onPressed = [onPressed = std::move(onPressed)] { tk::guarded(onPressed); },
                                     .title = title,
                                     .titleStyle = {.color = textColor, .fontSize = kButtonTextSize, .fontWeight = 600},
                                     .style = style});
    button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    button->setFixedHeight(height);
    return button;
}

QWidget* loginStyleButton(const QString& title, int height, std::function<void()> onPressed)
{
    const FlavorConfig& config = FlavorConfig::instance();
    // The first colour that is set wins: the login button's own, then the flavor's primary text
    // colour, then white.
    const tk::Color textColor =
        config.loginButtonTextColor.value_or(config.primaryTextColor.value_or(kOnboardingWhite));
    return designButton(title, StyleHelper::loginButtonStyle(), textColor, height, std::move(onPressed));
}

QWidget* outlinedButton(const QString& title, tk::Color textColor, tk::Color border, std::optional<tk::Color> fill,
                        int height, std::function<void()> onPressed)
{
    // Zero alpha leaves the inside see-through when no fill is given.
    const ButtonStyle style{.backgroundColor = fill.value_or(tk::Color(0x00000000)),
                            .cornerRadius = kCornerRadius,
                            .elevation = 0.0,
                            .border = BorderSide{.color = border}};
    return designButton(title, style, textColor, height, std::move(onPressed));
}

QWidget* gradientButton(const QString& title, const QList<tk::Color>& colours, int height,
                        std::function<void()> onPressed)
{
    QStringList stops;
    for (qsizetype i = 0; i < colours.size(); ++i) {
        // Spreads the stops evenly from 0 to 1: three colours land at 0, 0.5 and 1. A single
        // colour is put at 0, which avoids dividing zero by zero.
        const double at = colours.size() == 1 ? 0 : double(i) / double(colours.size() - 1);
        stops << QStringLiteral("stop:%1 %2").arg(at).arg(tk::toQColor(colours[i]).name());
    }
    auto* button = new QPushButton(title);
    button->setCursor(Qt::PointingHandCursor);
    button->setFixedHeight(height);
    button->setStyleSheet(QStringLiteral("QPushButton { color: white; font-size: %1px; font-weight: 600; border: none; "
                                         "border-radius: %2px; background: qlineargradient(x1:0, y1:0, x2:1, y2:0, "
                                         "%3); }")
                              .arg(kButtonTextSize)
                              .arg(kCornerRadius)
                              .arg(stops.join(QStringLiteral(", "))));
    QObject::connect(button, &QPushButton::clicked, button,
                     [onPressed = std::move(onPressed)] { tk::guarded(onPressed); });
    return button;
}

void openOpening(const QWidget* context)
{
    // No arguments are passed, so the opening screen keeps its own login label and gets no note
    // below the field.
    moveTo(context, ScreenFactories::shared().make({.id = ScreenId::Opening}));
}

} // namespace onboarding
