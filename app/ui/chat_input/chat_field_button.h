#pragma once

#include "app/config/style/material_icon.h"

#include <QAbstractButton>
#include <QColor>

#include <functional>

// A round filled button with one glyph: the chat row's attachment button.
class ChatFieldButton final : public QAbstractButton {
    Q_OBJECT

public:
    static constexpr int kDiameter = 40;

    ChatFieldButton(MaterialIcon icon, QColor background, QColor iconColor, std::function<void()> onTap,
                    QWidget* parent = nullptr);
    Q_DISABLE_COPY_MOVE(ChatFieldButton)

    [[nodiscard]] QSize sizeHint() const override { return {kDiameter, kDiameter}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    MaterialIcon m_icon;
    QColor m_background;
    QColor m_iconColor;
};
