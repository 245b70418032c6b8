/*
 * Builds a column of flat buttons, one per speed, and closes itself through the Navigator with the
 * speed of the button clicked. The button's content is made of labels in a layout on top of it,
 * because the check mark needs the icon font and the speed the normal one.
 */
#include "app/ui/playback_speed_dialog.h"

#include "app/helpers/app_colors.h"
#include "app/ui/material_icon_font.h"
#include "platform/player/video_icon_button.h"
#include "toolkit/navigation/navigator.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr char32_t kCheckIcon = 0xe5ca;

} // namespace

PlaybackSpeedDialog::PlaybackSpeedDialog(const QList<double>& speeds, double selected, QWidget* parent)
    : QWidget(parent)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->setSpacing(0);
    const QString checkColor = QColor::fromRgba(AppColors::primaryColor.argb()).name();
    for (const double speed : speeds) {
        auto* action = new QPushButton(this);
        action->setFlat(true);
        action->setCursor(Qt::PointingHandCursor);
        action->setMinimumHeight(44);
        action->setStyleSheet(QStringLiteral("QPushButton { border: none; }"));
        auto* row = new QHBoxLayout(action);
        row->setContentsMargins(12, 0, 12, 0);
        row->addStretch(1);
        // Speeds are doubles, so they are compared with a relative tolerance: a selected speed
        // that differs from the listed one only in its last bits still gets the check. A speed
        // that is not in the list leaves all rows unmarked.
        if (qFuzzyCompare(speed, selected)) {
            auto* check = new QLabel(player::videoIconText(kCheckIcon), action);
            const QFont icons = materialIconFont(20);
            check->setFont(icons);
            check->setStyleSheet(QStringLiteral("color: %1;").arg(checkColor));
            row->addWidget(check);
        }
        auto* label = new QLabel(speedLabel(speed), action);
        label->setStyleSheet(QStringLiteral("color: #007AFF; font-size: 18px;"));
        row->addWidget(label);
        row->addStretch(1);
        connect(action, &QPushButton::clicked, this, [this, speed] { tk::Navigator::of(this).pop(speed); });
        layout->addWidget(action);
        m_actions.append(action);
    }
}

QString PlaybackSpeedDialog::speedLabel(double speed)
{
    const QString text = QString::number(speed);
    return text.contains(QLatin1Char('.')) ? text : text + QStringLiteral(".0");
}
