#pragma once

#include "app/blocs/test_series/attempt_journal/attempt_journal.h"
#include "app/blocs/test_series/is_attempted/is_attempted_bloc.h"
#include "app/blocs/test_series/test_paper_bloc/test_paper_bloc.h"
#include "app/models/tests/test_title_data.h"
#include "tests/app/api/api_fixture.h"

#include <QStringList>

#include <memory>
#include <optional>
#include <vector>

// An option tap, and a typed answer as the question view builds it.
[[nodiscard]] UpdateOptionEvent chooseOption(qint64 number, qint64 option, bool selected = true);
[[nodiscard]] UpdateOptionEvent typeAnswer(qint64 number, const QString& text);

// The demo paper of tests/fixtures/tests (five questions in two sections,
// two languages; q3 and q5 answered by typing, q2 with several answers)
// served at "/papers/en", "/papers/hi" and the section list at the API's
// "Test_Series/test_section", with a signed-in user "41", the answer journal
// (its messages collected) and the two controllers that write to it.
class TestSeriesTest : public ApiTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // Test `id`, of `time` minutes, shuffled when `shuffle` is "1".
    [[nodiscard]] static TestTitleData demoTest(const char* shuffle = "0", const char* time = "30",
                                                const char* id = "301");
    [[nodiscard]] QString paperUrl(const char* name) const;
    // The journal key of `test` for user "41".
    [[nodiscard]] static QString journalKey(const TestTitleData& test);

    // Starts an attempt as the exam screen does: the submission marker
    // false, both files, and on TestQuestionsLoaded the paper and the
    // attempted list. Waits until the paper is loaded or the start failed and
    // the journal has written what it was given; returns the states the
    // paper controller announced meanwhile.
    std::vector<TestPaperState> startAttempt(const TestTitleData& test, const QString& primaryUrl,
                                             const QString& translationUrl);
    // Sends `event` and waits until the journal has written it.
    void change(const TestPaperEvent& event);
    // Waits until every change the journal was told of is in the file.
    void waitForJournal();
    // The paper of the current TestPaperLoaded; fails the test without one.
    [[nodiscard]] TestAnswerPaper paper() const;
    [[nodiscard]] static QuestionDetails question(const TestAnswerPaper& paper, qint64 number);
    // A new journal and controllers on the store's file opened again, as after
    // the app was killed and started anew.
    void restart();

    std::unique_ptr<AttemptJournal> journal;
    std::unique_ptr<TestPaperBloc> paperBloc;
    std::unique_ptr<IsAttemptedBloc> attemptedBloc;
    QStringList messages;

private:
    void makeControllers();
};
