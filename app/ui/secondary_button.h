#pragma once

#include "app/ui/kit_button.h"

// The kit's second choice beside a PrimaryButton: white with a light grey
// edge, corners of 8 and its label in black, weight 600. It has no disabled
// look: without an action it is inert but drawn as usual.
class SecondaryButton final : public KitButton {
    Q_OBJECT

public:
    struct Properties {
        std::function<void()> onPressed;
        QString title;
        // Taken over; shown 10 pixels before the label.
        QWidget* leading = nullptr;
        bool isFullWidth = true;
        double fontSize = 16;
        EdgeInsets insets{.left = 5, .top = 0, .right = 5, .bottom = 0};
    };

    explicit SecondaryButton(Properties properties, QWidget* parent = nullptr);
    Q_DISABLE_COPY_MOVE(SecondaryButton)
};
