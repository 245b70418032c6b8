#pragma once

#include "app/blocs/test_series/is_attempted/is_attempted_bloc.h"
#include "app/blocs/test_series/question_number/question_number_bloc.h"
#include "app/models/configuration/configuration_model.h"
#include "app/screens/test_series/test_screen.h"
#include "tests/app/test_attempt/question_tools_fixture.h"

#include <algorithm>
#include <functional>

namespace question_tools {

// The exam screen on the running attempt's paper: the paper is stored as the
// test's journal, so the screen resumes it as it would after a restart.
class ExamScreenTest : public QuestionToolsTest {
protected:
    [[nodiscard]] TestTitleData examOf(const TestAnswerPaper& paper, const char* attemptMandatory = "0") const
    {
        TestTitleData test = examTest();
        test.id = paper.id;
        test.time = paper.time;
        test.title = "Mock Test 1";
        test.showPause = "0";
        test.attemptMandatory = attemptMandatory;
        test.testQuestionsUrl = server.url(QStringLiteral("papers/501")).toString();
        test.testQuestionsUrl2 = "";
        return test;
    }

    // `adjust` changes the test record before the exam opens.
    void openExam(const TestAnswerPaper& paper, const char* attemptMandatory = "0",
                  const std::function<void(TestTitleData&)>& adjust = {})
    {
        TestAttemptJournal journal{.paper = paper, .attempted = {}, .seed = -1};
        (void)LocalRepo().setTestAttemptJournal(local_repo_keys::testAttemptJournal(kUserId, paper.id), journal);
        servePaperFile(paper);
        start(new QWidget);
        tk::read<QuestionNumberBloc>(m_navigator).add(UpdateCurrentQuestionNumberEvent{.currQuestionNumber = 1});
        TestTitleData test = examOf(paper, attemptMandatory);
        if (adjust)
            adjust(test);
        exam = new TestScreen(test, QStringLiteral("-1"), ConfigurationModel{});
        (void)m_navigator->push(tk::pageRoute(exam));
        ASSERT_TRUE(ts::waitFor([&] { return exam->pager() && exam->pager()->page(0) && control("saveAndNext"); }));
    }

    // A paper file with as many items as `paper` has questions, so the
    // attempted flags have one entry each.
    void servePaperFile(const TestAnswerPaper& paper)
    {
        tk::Json items = tk::Json::array();
        for (qint64 number = 1; number <= paper.questions.toLongLong(); ++number)
            items.push_back(questionItem(std::to_string(number).c_str(), "<p>Q</p>", {"a", "b"}, "1"));
        server.on("GET", "/papers/501", FakeReply::json(items));
    }

    [[nodiscard]] qint64 current() const
    {
        return std::get<CurrentQuestionNumberState>(tk::read<QuestionNumberBloc>(m_navigator).state()).questionNumber;
    }

    [[nodiscard]] QWidget* control(const char* name) const
    {
        return exam->findChild<QWidget*>(QString::fromLatin1(name));
    }

    // Whether a control of that name is drawn; a replaced one is hidden at
    // once and goes later.
    [[nodiscard]] bool showsControl(const char* name) const
    {
        const QList<QWidget*> found = exam->findChildren<QWidget*>(QString::fromLatin1(name));
        return std::any_of(found.cbegin(), found.cend(), [](const QWidget* each) { return each->isVisible(); });
    }

    // Waits for the current number to become `number` with the controls
    // redrawn for it.
    bool reaches(qint64 number)
    {
        return ts::waitFor([&] { return current() == number && exam->pageController().page() == int(number - 1); });
    }

    [[nodiscard]] QString message() const { return snackBarText(); }

    TestScreen* exam = nullptr;
};

// Sections s1 (questions 1-3) and s2 (4-5) timed by `time`.
inline TestAnswerPaper twoSectionPaper(const char* time)
{
    return paperOf({section("s1", {question(1, fourOptions()), question(2, fourOptions()), question(3, fourOptions())}),
                    section("s2", {question(4, fourOptions()), question(5, fourOptions())})},
                   time);
}

} // namespace question_tools
