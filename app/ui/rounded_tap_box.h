#pragma once

#include "app/ui/tappable_card.h"

#include <QColor>

// A tappable card that paints its own rounded box: a fill and a border of a
// given width, both of which can change while it is shown (a chosen option).
// Painted rather than styled, so many of them stay cheap to make.
class RoundedTapBox : public TappableCard {
    Q_OBJECT

public:
    struct Look {
        QColor fill;
        QColor border;
        double borderWidth = 1;
        double radius = 8;

        friend bool operator==(const Look&, const Look&) = default;
    };

    RoundedTapBox(Look look, std::function<void()> onTap, QWidget* parent = nullptr);
    Q_DISABLE_COPY_MOVE(RoundedTapBox)

    [[nodiscard]] const Look& look() const { return m_look; }
    void setLook(const Look& look);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Look m_look;
};
