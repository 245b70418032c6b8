#pragma once

#include "app/ui/tappable_card.h"

#include <QColor>
#include <QMargins>
#include <QString>

#include <functional>

class QLabel;

// A labelled button of the result screens drawn as a rounded box: a fill,
// an optional border, and the label in its own colour and size.
class ResultPillButton final : public TappableCard {
    Q_OBJECT

public:
    struct Look {
        QColor fill;
        // No border when invalid.
        QColor border;
        QColor textColor;
        double fontSize = 14;
        int fontWeight = 500;
        double radius = 8;
        QMargins padding{12, 6, 12, 6};
    };

    ResultPillButton(const QString& text, Look look, std::function<void()> onTap, QWidget* parent = nullptr);
    Q_DISABLE_COPY_MOVE(ResultPillButton)

    [[nodiscard]] QString text() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Look m_look;
    QLabel* m_label;
};
