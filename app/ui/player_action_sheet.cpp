/*
 * Lays out a heading, the action rows and the cancel row in one column, each row a flat button
 * with labels and icons placed on it. A click on an action row only hands the sheet to that
 * action's callback, while the cancel row pops the sheet through the Navigator itself. The rows
 * share their look through the helpers below.
 */
#include "app/ui/player_action_sheet.h"

#include "app/ui/material_icon_font.h"
#include "platform/player/video_icon_button.h"
#include "toolkit/navigation/navigator.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr char32_t kActionSheetCheckIcon = 0xe5ca;
constexpr int kActionSheetIconSize = 25;
constexpr int kActionSheetRowHeight = 52;

QLabel* actionSheetIcon(char32_t glyph, const QColor& color, QWidget* parent)
{
    auto* icon = new QLabel(player::videoIconText(glyph), parent);
    const QFont icons = materialIconFont(kActionSheetIconSize);
    icon->setFont(icons);
    icon->setStyleSheet(QStringLiteral("color: %1;").arg(color.name()));
    return icon;
}

QPushButton* actionSheetRow(const QString& title, QWidget* parent)
{
    auto* row = new QPushButton(parent);
    row->setFlat(true);
    row->setCursor(Qt::PointingHandCursor);
    row->setMinimumHeight(kActionSheetRowHeight);
    // The line is drawn on top of each row, so it also parts the first action from the heading and
    // "Cancel" from the last action.
    row->setStyleSheet(QStringLiteral("QPushButton { border: none; border-top: 1px solid #E0E0E0; }"));
    // The button has no text of its own, as the title sits in a label on it; without this name a
    // screen reader would have nothing to read for it.
    row->setAccessibleName(title);
    return row;
}

QLabel* actionSheetText(const QString& text, const QColor& color, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    // Keeps Qt from taking a title that looks like markup for rich text.
    label->setTextFormat(Qt::PlainText);
    label->setStyleSheet(QStringLiteral("color: %1; font-size: 18px;").arg(color.name()));
    return label;
}

} // namespace

PlayerActionSheet::PlayerActionSheet(const std::optional<QString>& title, const QList<Action>& actions, QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("PlayerActionSheet"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(8, 8, 8, 8);
    column->setSpacing(0);
    // Only an absent title leaves the heading out; an empty string still takes its 44 pixels.
    if (title) {
        auto* heading = new QLabel(*title, this);
        heading->setTextFormat(Qt::PlainText);
        heading->setAlignment(Qt::AlignCenter);
        heading->setMinimumHeight(44);
        heading->setStyleSheet(QStringLiteral("color: #424242; font-size: 18px; font-weight: 600;"));
        column->addWidget(heading);
    }
    for (const Action& action : actions) {
        QPushButton* row = actionSheetRow(action.title, this);
        auto* line = new QHBoxLayout(row);
        line->setContentsMargins(16, 0, 16, 0);
        line->setSpacing(12);
        if (action.iconGlyph != 0)
            line->addWidget(actionSheetIcon(action.iconGlyph, action.color, row));
        // The stretch gives the title all spare width, which pushes a check mark to the right edge
        // and keeps titles left-aligned. Without an icon the title starts at the row's margin.
        line->addWidget(actionSheetText(action.title, action.color, row), 1);
        if (action.checked)
            line->addWidget(actionSheetIcon(kActionSheetCheckIcon, action.color, row));
        // The callback is copied into the connection, so it does not depend on the caller's list
        // living on. An action without one keeps its row, but a click does nothing and the sheet
        // stays open.
        connect(row, &QPushButton::clicked, this, [this, tap = action.onTap] {
            if (tap)
                tap(this);
        });
        column->addWidget(row);
        m_actions.append(row);
    }
    const QColor red(0xF4, 0x43, 0x36);
    QPushButton* cancel = actionSheetRow(QStringLiteral("Cancel"), this);
    auto* line = new QHBoxLayout(cancel);
    auto* text = actionSheetText(QStringLiteral("Cancel"), red, cancel);
    text->setAlignment(Qt::AlignCenter);
    line->addWidget(text);
    connect(cancel, &QPushButton::clicked, this, [this] { tk::Navigator::of(this).pop(); });
    column->addWidget(cancel);
}
