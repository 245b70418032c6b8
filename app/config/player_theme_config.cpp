#include "app/config/records/player_theme_config.h"

#include "app/screens/courses/course_widgets.h"
#include "app/ui/rounded_tap_box.h"

#include <QHBoxLayout>
#include <QLabel>

namespace {

constexpr int kChipIconSize = 15;
const QColor kChipFill(0xEE, 0xEE, 0xEE);
const tk::Color kChipLabelColor(0xFF1C1C1E);

} // namespace

QWidget* PlayerThemeConfig::buildActionWidget(PlayerActionType type, std::function<void()> onTap,
                                              const QString& label) const
{
    return buildDefaultActionWidget(getIcon(type), std::move(onTap), label);
}

QWidget* PlayerThemeConfig::buildDefaultActionWidget(const AssetImage& icon, std::function<void()> onTap,
                                                     const QString& label)
{
    auto* chip = new RoundedTapBox({.fill = kChipFill, .border = Qt::transparent, .borderWidth = 0, .radius = 8},
                                   std::move(onTap));
    chip->setObjectName(QStringLiteral("PlayerActionChip"));
    chip->setCursor(Qt::PointingHandCursor);
    auto* row = new QHBoxLayout(chip);
    row->setContentsMargins(10, 7, 10, 7);
    row->setSpacing(5);
    row->addWidget(course_widgets::assetIcon(icon.assetName, kChipIconSize));
    row->addWidget(course_widgets::label(label, {.color = kChipLabelColor, .fontSize = 12, .fontWeight = 500}));

    auto* spaced = new QWidget;
    auto* outer = new QHBoxLayout(spaced);
    outer->setContentsMargins(0, 0, 10, 0);
    outer->addWidget(chip);
    spaced->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    return spaced;
}

AssetImage PlayerThemeConfig::getIcon(PlayerActionType type)
{
    switch (type) {
    case PlayerActionType::downloadVideo:
        return {QStringLiteral("assets/images/video_download.png")};
    case PlayerActionType::viewPdf:
        return {QStringLiteral("assets/images/video_view_pdf.png")};
    case PlayerActionType::attemptQuiz:
        return {QStringLiteral("assets/images/video_attempt_quiz.png")};
    case PlayerActionType::rate:
        return {QStringLiteral("assets/images/video_rate.png")};
    case PlayerActionType::markAsInComplete:
        return {QStringLiteral("assets/images/video_mark_as_in_complete.png")};
    case PlayerActionType::markAsComplete:
        break;
    }
    return {QStringLiteral("assets/images/video_mark_as_complete.png")};
}
