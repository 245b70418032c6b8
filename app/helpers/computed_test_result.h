#pragma once

#include "app/helpers/test_helper.h"
#include "app/models/tests/rank_data.h"
#include "app/models/tests/test_answer_paper.h"
#include "app/models/tests/test_question_solution.h"
#include "app/models/tests/test_result_response.h"
#include "app/models/tests/test_title_data.h"
#include "app/models/tests/top_scorers_model.h"

#include <QList>
#include <QString>

#include <qcoro/qcorotask.h>

#include <optional>

// What a result screen is opened with: the result computed on the device and
// the server's solutions, rank and top scorers beside it.
struct ComputedTestResult {
    // The result state (maps, solution lists) of the computation.
    TestHelper result;
    OverviewEntity overview;
    QList<TestQuestionSolution> solutions;
    // None without a second-language paper.
    std::optional<QList<TestQuestionSolution>> translationSolutions;
    // None for a test-maker test.
    std::optional<RankData> rank;
    QList<TopScorersModel> topScorers;

    struct Request {
        QString testId;
        // The submitted paper; none from a test card.
        std::optional<TestAnswerPaper> answerPaper;
        TestTitleData test;
        QString partialMarking;
        QString questionsUrl;
        QString translationQuestionsUrl;
        // The stored attempt; none for a test-maker test.
        std::optional<TestResultResponseData> data;
        bool topScorersEnabled = false;
    };

    // The question papers and the answer paper, the computation, then the
    // solutions, the rank and the top scorers. A test-maker test rebuilds
    // its questions and solutions from the paper in hand and has no rank or
    // top scorers. Throws the failure of the first step that fails.
    [[nodiscard]] static QCoro::Task<ComputedTestResult> load(Request request);
};
