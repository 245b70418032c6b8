#pragma once

#include "app/models/tests/overview_entity.h"
#include "app/models/tests/rank_data.h"
#include "app/models/tests/test_question_solution.h"
#include "app/models/tests/test_title_data.h"
#include "app/models/tests/top_scorers_model.h"
#include "toolkit/widgets/screen.h"

#include <QList>

#include <memory>
#include <optional>

class TestHelper;

// The statistics screen of one finished attempt: question statistics with
// the solution buttons, a pie of the question counts, the top scorers, a
// card per section, the server's analysis once it has loaded, and the
// answer summary unless the test withholds its solutions. It asks the
// app-wide analysis controller for the test's analysis once, when its page
// is first built, and follows that controller's states: a spinner while one
// loads, everything else otherwise.
class NewTestResult final : public tk::Screen {
    Q_OBJECT

public:
    struct Inputs {
        OverviewEntity overview;
        // Empty while the remote configuration leaves the top scorers off.
        QList<TopScorersModel> topScorers;
        // None for a test from the test maker.
        std::optional<RankData> rank;
        TestTitleData test;
        QList<TestQuestionSolution> solutions;
        // None when the test has no second-language paper.
        std::optional<QList<TestQuestionSolution>> translationSolutions;
    };

    // `result` is the computed result state; the answer summary takes
    // copies of its lists.
    NewTestResult(Inputs inputs, const TestHelper& result, QWidget* parent = nullptr);
    ~NewTestResult() override;
    Q_DISABLE_COPY_MOVE(NewTestResult)

    // Opens the whole top-scorer list on a page of its own.
    void showAllTopScorers();

protected:
    [[nodiscard]] QWidget* build() override;

private:
    struct Held;

    [[nodiscard]] QWidget* body();
    [[nodiscard]] QWidget* topScorerCard();
    [[nodiscard]] QWidget* sectionCards() const;

    std::unique_ptr<Held> m_held;
    bool m_loadSent = false;
    // The answer summary's web-view switch, from the last loading or
    // no-data state of the analysis.
    bool m_webView = false;
};
