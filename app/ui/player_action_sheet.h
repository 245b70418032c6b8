#pragma once

#include <QColor>
#include <QList>
#include <QString>
#include <QWidget>

#include <functional>
#include <optional>

class QPushButton;

// An action sheet under a player, in the iOS style: an optional title, one
// row per action and a red "Cancel" that closes the sheet. Shown as a modal
// bottom sheet; an action decides itself whether the sheet closes.
class PlayerActionSheet final : public QWidget {
    Q_OBJECT

public:
    struct Action {
        QString title;
        // A Material icon code point before the title; 0 for none.
        char32_t iconGlyph = 0;
        QColor color{0x42, 0x42, 0x42};
        // A check mark at the row's end.
        bool checked = false;
        // Runs with the sheet as its context.
        std::function<void(QWidget* sheet)> onTap;
    };

    PlayerActionSheet(const std::optional<QString>& title, const QList<Action>& actions, QWidget* parent = nullptr);
    Q_DISABLE_COPY_MOVE(PlayerActionSheet)

    // One per action, in order; "Cancel" is not among them.
    [[nodiscard]] const QList<QPushButton*>& actionButtons() const { return m_actions; }

private:
    QList<QPushButton*> m_actions;
};
