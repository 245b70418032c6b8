#pragma once

#include "app/models/live/poll_data.h"

#include <QColor>
#include <QWidget>

class MaterialIconView;
class QLabel;

// What both kinds of poll option share: the option's text with a check
// mark on the student's choice and, once voted, its percent, over a bar of
// its share of the votes inside a rounded, bordered box. A tap asks to vote
// for it (tapped); the owner decides whether a vote is still open.
class PollTileBase : public QWidget {
    Q_OBJECT

public:
    // New counts or a new vote: repaints, keeps the tile.
    void setState(bool voted, bool selected, PollData poll);

    [[nodiscard]] qint64 optionIndex() const { return m_optionIndex; }
    [[nodiscard]] bool isVoted() const { return m_voted; }
    [[nodiscard]] bool isSelected() const { return m_selected; }
    [[nodiscard]] const PollData& poll() const { return m_poll; }
    // The bar's part of the tile's width: 0 before voting and without a
    // count.
    [[nodiscard]] double barShare() const;
    [[nodiscard]] QString optionText() const;
    // Empty before voting and for an option without a count.
    [[nodiscard]] QString percentText() const;
    [[nodiscard]] bool isCorrectOption() const { return m_poll.answers.contains(m_optionIndex); }

    // The tile's height is its kind's share of the window, not what its
    // wrapped text would take.
    [[nodiscard]] bool hasHeightForWidth() const override { return false; }
    // However little room its panel has, a tile keeps one line of its text.
    [[nodiscard]] QSize minimumSizeHint() const override;

Q_SIGNALS:
    void tapped(qint64 optionIndex);

protected:
    struct Colors {
        QColor box;
        QColor bar;
        QColor border;
    };

    PollTileBase(bool voted, bool selected, qint64 optionIndex, PollData poll, const QColor& textColor,
                 QWidget* parent);
    Q_DISABLE_COPY_MOVE(PollTileBase)

    [[nodiscard]] virtual Colors colors() const = 0;

    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void showState();

    bool m_voted;
    bool m_selected;
    qint64 m_optionIndex;
    PollData m_poll;
    bool m_pressed = false;
    QLabel* m_text;
    MaterialIconView* m_check;
    QLabel* m_percent;
};

// The colours of the poll parts: a right answer green, a wrong choice red,
// each as a light box over a dark bar and border.
namespace poll_colors {

inline const QColor kCorrectBox{0xC8, 0xE6, 0xC9, 150};
inline const QColor kCorrectStrong{0x2E, 0x7D, 0x32};
inline const QColor kWrongBox{0xFF, 0xCD, 0xD2, 150};
inline const QColor kWrongStrong{0xC6, 0x28, 0x28};

// The flavor's primary colour, or the platform's blue when it has none.
[[nodiscard]] QColor primary();
// The flavor's primary text colour, or near-black.
[[nodiscard]] QColor primaryText();

} // namespace poll_colors
