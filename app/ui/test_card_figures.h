#pragma once

#include "app/ui/test_card_parts.h"

#include <QFont>
#include <QPixmap>
#include <QStringList>
#include <QWidget>

#include <array>

// The minutes, questions and marks of a test in one row, each figure its
// icon with its value and caption: the first at the start, the last at the
// end, the middle one centred between them. Painted by the row itself, as a
// list shows many cards and each label would be a widget of its own.
class TestCardFigures final : public QWidget {
    Q_OBJECT
    // What the row shows, each figure's value then its caption.
    Q_PROPERTY(QStringList texts READ texts)

public:
    struct Figure {
        // A picture of the common images.
        QString asset;
        QString value;
        QString caption;
    };

    TestCardFigures(const std::array<Figure, 3>& figures, test_card::FigureLayout layout, QWidget* parent = nullptr);
    Q_DISABLE_COPY_MOVE(TestCardFigures)

    [[nodiscard]] QStringList texts() const;
    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    struct Shown {
        QPixmap icon;
        QString value;
        QString caption;
    };

    // The captions' font and the room each figure takes, for the row's font.
    void measure();
    [[nodiscard]] QSize figureSize(const Shown& figure) const;
    void paintFigure(QPainter& painter, const Shown& figure, const QRect& room) const;

    std::array<Shown, 3> m_figures;
    test_card::FigureLayout m_layout;
    // The captions' font; the row's own font is the values'.
    QFont m_captionFont;
    std::array<QSize, 3> m_sizes;
};
