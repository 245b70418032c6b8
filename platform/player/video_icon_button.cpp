#include "platform/player/video_icon_button.h"

#include <QToolButton>

namespace player {

QString videoIconText(char32_t glyph)
{
    return QString::fromUcs4(&glyph, 1);
}

QToolButton* makeVideoIconButton(char32_t glyph, int pixels, const QColor& color, QWidget* parent)
{
    auto* button = new QToolButton(parent);
    QFont font(QStringLiteral("Material Icons"));
    font.setPixelSize(pixels);
    button->setFont(font);
    button->setText(videoIconText(glyph));
    button->setAutoRaise(true);
    button->setStyleSheet(QStringLiteral("QToolButton { color: %1; border: none; }").arg(color.name(QColor::HexArgb)));
    return button;
}

} // namespace player
