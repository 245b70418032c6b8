#pragma once

#include "app/config/style/edge_insets.h"

#include <QAbstractButton>
#include <QColor>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

class QLabel;

namespace tk {
class Animation;
}

// What the kit's primary and secondary buttons share: a rounded fill around
// a centred row of an optional leading part, the label and an optional
// trailing part; the height rule and the tablet label scale; the hover and
// press looks, which fade in and out over 200 ms. Without an action the
// button is inert.
class KitButton : public QAbstractButton {
    Q_OBJECT

public:
    ~KitButton() override;
    Q_DISABLE_COPY_MOVE(KitButton)

    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] QSize minimumSizeHint() const override;
    [[nodiscard]] QString title() const;

protected:
    struct Content {
        std::function<void()> onPressed;
        QString title;
        // Taken over.
        QWidget* leading = nullptr;
        QWidget* trailing = nullptr;
        // Between the leading part and the label.
        int leadingGap = 0;
        // Fill the width given, or shrink to the content.
        bool isFullWidth = true;
        double fontSize = 16;
        QColor labelColor;
        // A fixed height instead of the rule.
        std::optional<double> height;
        EdgeInsets insets;
    };
    struct Look {
        QColor fill;
        // A 1-pixel line inside the edge.
        std::optional<QColor> border;
        double cornerRadius = 0;
        // Draws the toolkit's disabled fill while the button is inert.
        bool showsInert = false;
    };

    KitButton(Content content, Look look, QWidget* parent);

    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool event(QEvent* event) override;

private:
    // Sizes that depend on the window: the label's font and the height.
    void applyMetrics();
    void fadeOverlayTo(double opacity);

    bool m_isFullWidth;
    double m_fontSize;
    std::optional<double> m_height;
    Look m_look;
    QLabel* m_label;
    // How strongly the hover or press colour lies over the fill, 0 to 1.
    double m_overlay = 0;
    std::unique_ptr<tk::Animation> m_fade;
};
