#pragma once

#include "app/models/quizzes/test_omr_model.h"

#include <QWidget>

struct TestOmrSolutionModel;

// The answer controls of the OMR question view for question `position`: its
// number with "View all", its bubble row, and "Previous" and "Save & Next"
// ("Next" in view mode) where there is a question to move to. Answers are
// stored as they are marked; the buttons only move.
class OMRControls final : public QWidget {
    Q_OBJECT

public:
    struct Inputs {
        SharedTestOmrModel record;
        qsizetype position = 0;
        bool viewMode = false;
        // Must outlive the controls; none during an attempt.
        const TestOmrSolutionModel* answerKey = nullptr;
    };

    explicit OMRControls(Inputs inputs, QWidget* parent = nullptr);
    Q_DISABLE_COPY_MOVE(OMRControls)
};
