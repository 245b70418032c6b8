#pragma once

#include <QBoxLayout>
#include <QColor>
#include <QMargins>
#include <QWidget>

// The white rounded box the result screens put their cards in, with a soft
// edge below it for its elevation (none at 0). Its children lie inside the
// margins it sets.
class ResultCard final : public QWidget {
    Q_OBJECT

public:
    explicit ResultCard(double radius, int elevation = 2, QWidget* parent = nullptr);
    Q_DISABLE_COPY_MOVE(ResultCard)

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    double m_radius;
    int m_elevation;
};

// Fills `owner` with a ResultCard and returns the card's layout in
// `direction`, `padding` inside the card's edge, `spacing` between items.
[[nodiscard]] QBoxLayout* placeResultCard(QWidget* owner, double radius, int elevation, const QMargins& padding,
                                          int spacing, QBoxLayout::Direction direction = QBoxLayout::TopToBottom);
