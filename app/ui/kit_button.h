#pragma once

#include "app/config/style/edge_insets.h"

#include <QAbstractButton>
#include <QColor>
#include <QFont>
#include <QSize>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

namespace tk {
class Animation;
}

// What the kit's primary and secondary buttons share: a rounded fill around
// a centred row of an optional leading part, the label and an optional
// trailing part; the height rule and the tablet label scale; the hover and
// press looks, which fade in and out over 200 ms. Without an action the
// button is inert. The button paints its label itself, where and as a
// one-line QLabel of the title would be laid out and drawn in the row: a
// list of buttons makes, lays out and shows one widget fewer for each. Its
// text is the title, each ampersand doubled so that none marks a shortcut.
class KitButton : public QAbstractButton {
    Q_OBJECT

public:
    ~KitButton() override;
    Q_DISABLE_COPY_MOVE(KitButton)

    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] QSize minimumSizeHint() const override;
    [[nodiscard]] QString title() const;
    // The font the label is drawn in, which follows the screen type.
    [[nodiscard]] QFont labelFont() const { return m_labelFont; }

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
    class LabelItem;

    // Sizes that depend on the window: the label's font and the height.
    void applyMetrics();
    void fadeOverlayTo(double opacity);
    [[nodiscard]] QFont chosenLabelFont() const;
    // The box a one-line QLabel of the title asks for in the label's font.
    [[nodiscard]] QSize labelSize() const;
    void paintFill();
    void paintLabel();

    bool m_isFullWidth;
    double m_fontSize;
    std::optional<double> m_height;
    Look m_look;
    QString m_title;
    QColor m_labelColor;
    QFont m_labelFont;
    mutable std::optional<QSize> m_labelSize;
    // The label's place in the row, which owns it.
    LabelItem* m_labelItem;
    // How strongly the hover or press colour lies over the fill, 0 to 1.
    double m_overlay = 0;
    std::unique_ptr<tk::Animation> m_fade;
};
