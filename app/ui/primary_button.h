#pragma once

#include "app/ui/kit_button.h"
#include "toolkit/color/color.h"

// The kit's main call to action: a raised button, black unless given a
// colour, with its label in white, weight 600, and corners of 7.
class PrimaryButton final : public KitButton {
    Q_OBJECT

public:
    struct Properties {
        // Without one the button is inert and drawn as disabled.
        std::function<void()> onPressed;
        QString title;
        // Taken over; shown before and after the label.
        QWidget* leading = nullptr;
        QWidget* trailing = nullptr;
        bool isFullWidth = true;
        // Draws the fill at half strength; the button still runs onPressed.
        bool isDisabled = false;
        double fontSize = 16;
        // AppColors.primaryColor when absent.
        std::optional<tk::Color> backgroundColor;
        // Instead of the height rule.
        std::optional<double> height;
        EdgeInsets insets{.left = 5, .top = 0, .right = 5, .bottom = 0};
    };

    explicit PrimaryButton(Properties properties, QWidget* parent = nullptr);
    Q_DISABLE_COPY_MOVE(PrimaryButton)
};
