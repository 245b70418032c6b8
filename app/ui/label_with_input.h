#pragma once

#include "app/config/style/material_icon.h"
#include "app/ui/keyboard_type.h"
#include "toolkit/color/color.h"

#include <QString>
#include <QWidget>

#include <functional>
#include <optional>

class InputField;

// A form row: the input's caption (never with its icon), a 10-pixel gap, an
// InputField, and 20 pixels of room under it.
class LabelWithInput final : public QWidget {
    Q_OBJECT

public:
    struct Properties {
        // Handed to the caption, which does not show it.
        std::optional<MaterialIcon> icon;
        QString label;
        std::optional<tk::Color> labelColor;
        // Leaves out the caption and its gap.
        bool hideLabel = false;
        // Handed to the InputField unchanged.
        bool scrollIntoViewOnTap = false;
        std::function<void()> onSubmit;
        std::optional<QString> hintText;
        std::optional<KeyboardType> keyboardType;
        std::optional<int> maxLength;
        bool enabled = true;
    };

    explicit LabelWithInput(Properties properties, QWidget* parent = nullptr);
    Q_DISABLE_COPY_MOVE(LabelWithInput)

    [[nodiscard]] InputField* inputField() const { return m_inputField; }

private:
    InputField* m_inputField;
};
