#pragma once

#include "app/models/quizzes/test_omr_model.h"

#include <QAbstractButton>
#include <QColor>
#include <QScrollArea>
#include <QStringList>

struct TestOmrSolutionModel;

// The colour of one bubble of an OMR answer sheet.
enum class OmrBubbleColour { white, green, red };

// One lettered bubble: a circle in its colour with the letter in its middle.
class OmrBubble final : public QAbstractButton {
    Q_OBJECT

public:
    OmrBubble(const QString& letter, OmrBubbleColour colour, QWidget* parent = nullptr);
    Q_DISABLE_COPY_MOVE(OmrBubble)

    [[nodiscard]] OmrBubbleColour colour() const { return m_colour; }
    [[nodiscard]] QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    OmrBubbleColour m_colour;
};

// The bubble row of one question of an OMR sheet, scrolling sideways when it
// is wider than its place. Marking on, a tap marks the bubble's letter as the
// answer; off, it shows the question view at this question. A marked answer
// is never cleared, only replaced.
class OMRTestOptionsBuilder final : public QScrollArea {
    Q_OBJECT

public:
    struct Inputs {
        SharedTestOmrModel record;
        // 0-based.
        qsizetype position = 0;
        // Colours the bubbles by the key when given and not empty; must
        // outlive the row.
        const TestOmrSolutionModel* answerKey = nullptr;
        bool marking = true;
    };

    static constexpr int kBubbleSide = 36;

    // Throws std::invalid_argument without a record.
    explicit OMRTestOptionsBuilder(Inputs inputs, QWidget* parent = nullptr);
    Q_DISABLE_COPY_MOVE(OMRTestOptionsBuilder)

    // "A", "B", … one per bubble: the record's option count, none when it
    // does not read as a whole number.
    [[nodiscard]] static QStringList letters(const TestOmrModel& record);
    // The colour of the bubble of `letter` at `position`. With a key that has
    // an entry there: the answered letter is green when the key gives it and
    // red otherwise, any other bubble green when the key gives it; without:
    // the marked answer green. Everything else is white.
    [[nodiscard]] static OmrBubbleColour colourOf(const TestOmrModel& record, qsizetype position,
                                                  const TestOmrSolutionModel* answerKey, const QString& letter);

    [[nodiscard]] QList<OmrBubble*> bubbles() const;
    [[nodiscard]] QSize sizeHint() const override;
};
