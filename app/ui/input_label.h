#pragma once

#include "app/config/style/material_icon.h"
#include "toolkit/color/color.h"

#include <QString>
#include <QWidget>

#include <optional>

// The bold caption of a form input: an optional icon, then the text with 8
// pixels of room at either side.
class Label final : public QWidget {
    Q_OBJECT

public:
    struct Properties {
        std::optional<MaterialIcon> icon;
        QString label;
        // Of the text and the icon; the surroundings' text colour without one.
        std::optional<tk::Color> color;
        // The icon shows only with this on.
        bool showIcon = false;
    };

    explicit Label(Properties properties, QWidget* parent = nullptr);
    Q_DISABLE_COPY_MOVE(Label)
};
