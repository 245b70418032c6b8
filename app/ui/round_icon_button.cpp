#include "app/ui/round_icon_button.h"

#include "app/ui/material_icon_view.h"
#include "toolkit/async/uncaught_error.h"

#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr double kRoundIconShare = 26.0 / 56.0;

} // namespace

QPushButton* blackRoundIconButton(MaterialIcon icon, int side, const QString& name, std::function<void()> onPressed)
{
    auto* button = new QPushButton;
    button->setObjectName(name);
    button->setFixedSize(side, side);
    button->setCursor(Qt::PointingHandCursor);
    button->setStyleSheet(QStringLiteral("QPushButton { background: black; border-radius: %1px; }").arg(side / 2));
    auto* layout = new QVBoxLayout(button);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* glyph = new MaterialIconView(icon, side * kRoundIconShare, Qt::white);
    glyph->setAttribute(Qt::WA_TransparentForMouseEvents);
    layout->addWidget(glyph, 0, Qt::AlignCenter);
    QObject::connect(button, &QPushButton::clicked, button,
                     [onPressed = std::move(onPressed)] { tk::guarded([&] { onPressed(); }); });
    return button;
}
