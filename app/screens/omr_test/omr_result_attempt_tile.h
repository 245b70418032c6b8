#pragma once

#include "app/models/quizzes/test_omr_solution.h"

#include <QColor>
#include <QWidget>

// One question of an OMR result's list: a white card with a thin bar of the
// list's colour at the left, the question's number and its correct letter.
class OmrResultAttemptTile final : public QWidget {
    Q_OBJECT

public:
    OmrResultAttemptTile(const QColor& colour, const TestOmrSolution& entry, QWidget* parent = nullptr);
    Q_DISABLE_COPY_MOVE(OmrResultAttemptTile)
};
