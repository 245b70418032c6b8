#include "app/ui/live_player_picker.h"

#include "app/helpers/bottom_sheet_helper.h"
#include "app/ui/quality_button.h"
#include "app/ui/text_style_apply.h"
#include "toolkit/navigation/navigator.h"

#include <QLabel>
#include <QVBoxLayout>

LivePlayerPicker::LivePlayerPicker(const Entries& entries, QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("LivePlayerPicker"));
    setAutoFillBackground(true);
    setStyleSheet(QStringLiteral("LivePlayerPicker { background: white; }"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 16, 0, 16);
    column->setSpacing(0);
    auto* title = new QLabel(QStringLiteral("Select Player"));
    applyTextStyle(title, {.fontSize = 22, .fontWeight = 700});
    title->setAlignment(Qt::AlignCenter);
    title->setContentsMargins(20, 0, 20, 12);
    column->addWidget(title);
    for (const auto& [label, onTap] : entries) {
        column->addWidget(new QualityButton(label, [this, action = onTap] {
            // The sheet goes first, so the player is opened over the page below it.
            tk::Navigator::of(this).pop();
            action();
        }));
    }
    column->addStretch();
}

void LivePlayerPicker::show(const QWidget* context, Entries entries)
{
    (void)BottomSheetHelper().showCustomBottomSheet(
        context, true, [entries = std::move(entries)] { return new LivePlayerPicker(entries); });
}

QList<QualityButton*> LivePlayerPicker::rows() const
{
    return findChildren<QualityButton*>();
}
