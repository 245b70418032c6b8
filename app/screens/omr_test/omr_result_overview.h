#pragma once

#include "app/models/quizzes/test_omr_model.h"

#include <QWidget>

// The overview tab of an OMR result: the score out of the test's marks, the
// time taken, the accuracy, the counts, and, when the test shows its
// solutions, the buttons to the question paper, the solution PDFs and the
// solution video.
class OmrResultOverview final : public QWidget {
    Q_OBJECT

public:
    struct Counts {
        qsizetype correct = 0;
        qsizetype incorrect = 0;
        qsizetype unattempted = 0;
    };

    OmrResultOverview(Counts counts, TestOmrModel record, QWidget* parent = nullptr);
    Q_DISABLE_COPY_MOVE(OmrResultOverview)

    // The solution PDFs' dialog: "View Solution" and "View Solution 2" for
    // the addresses there are.
    void showSolutionDialog();
    // `link` in the PDF viewer, or, where the remote configuration says so
    // ("OMR_SOLUTION_WITH_PDF" "1"), on the exam page in view mode with the
    // stored attempt and answer key; nothing without a stored attempt.
    void openSolution(const QString& link);

private:
    TestOmrModel m_record;
};
