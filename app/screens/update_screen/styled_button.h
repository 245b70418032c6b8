#pragma once

#include "app/config/style/edge_insets.h"
#include "app/config/style/text_style.h"
#include "app/helpers/button_style.h"

#include <QAbstractButton>

#include <functional>

// A raised button drawn in a ButtonStyle: its fill with rounded corners and
// optional border around a label in its own text style, shrunk to the label
// and the insets but never smaller than the toolkit's raised buttons.
class StyledButton final : public QAbstractButton {
    Q_OBJECT

public:
    struct Properties {
        // Without one a press does nothing.
        std::function<void()> onPressed;
        QString title;
        TextStyle titleStyle;
        ButtonStyle style;
        EdgeInsets insets;
    };

    explicit StyledButton(Properties properties, QWidget* parent = nullptr);
    Q_DISABLE_COPY_MOVE(StyledButton)

    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    ButtonStyle m_style;
};
