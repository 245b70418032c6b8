/*
 * Builds question data and brings the app's real attempt controllers to a running attempt, so that
 * tests can act on the widgets as a user would. The free functions make options, questions,
 * sections and papers that fit together by number and id. QuestionToolsTest signs a user in, sets
 * the configuration, serves the saved-question replies and loads a paper by way of a stored
 * journal. QuestionPagerTest adds the pager on top: open() loads the paper first, then sizes the
 * attempted list, then shows the view. The paper and page helpers work only after that.
 */
#pragma once

#include "app/blocs/saved_questions/saved_questions_bloc.h"
#include "app/blocs/test_series/is_attempted/is_attempted_bloc.h"
#include "app/blocs/test_series/question_number/question_number_bloc.h"
#include "app/blocs/test_series/test_paper_bloc/test_paper_bloc.h"
#include "app/models/configuration/configuration_model.h"
#include "app/models/tests/test_attempt_journal.h"
#include "app/models/tests/test_title_data.h"
#include "app/screens/saved_questions_screen/saved_questions_screen.h"
#include "app/storage/local_repo.h"
#include "app/storage/local_repo_keys.h"
#include "app/ui/test_title/question_page_controller.h"
#include "app/ui/test_title/question_page_view.h"
#include "tests/app/screens/app_root_fixture.h"

#include <QList>
#include <QString>

namespace question_tools {

using ts::FakeReply;

// Used both for the stored sign-in and for the journal's key. The two must agree, or the attempt
// would not find its journal.
inline const QString kUserId = QStringLiteral("41");

// One question item as the server sends it, with `options` (at most ten)
// and the series and test it was saved from.
inline tk::Json questionItem(const char* id, const char* text, const QStringList& options, const char* answer,
                             const char* testId = "301")
{
    tk::Json item = {
        {"id", id}, {"test_series_id", "7"}, {"test_id", testId}, {"question_type", "1"}, {"question", text}};
    // The keys option_1 to option_10 are written each time, whatever the number of options. With
    // three options, option_3 takes options.at(2), and option_4 to option_10 are empty strings.
    for (int number = 1; number <= 10; ++number)
        item["option_" + std::to_string(number)] = number <= options.size() ? options.at(number - 1) : QString();
    for (int number = 1; number <= 10; ++number)
        item["option_image_" + std::to_string(number)] = "";
    for (const char* key : {"image_link_1", "image_link_2", "image_link_3"})
        item[key] = "";
    // Holds option numbers counted from 1; several right answers are joined by commas, as in
    // "1,3".
    item["answer"] = answer;
    item["solution_heading"] = "Solution";
    item["solution_text"] = "<p>Worked out in full.</p>";
    for (const char* key : {"solution_image_1", "solution_image_2", "solution_video", "difficulty_level", "topic",
                            "exam", "subject", "concept", "question_heading", "directive"})
        item[key] = "";
    item["section_id"] = "s1";
    item["report_count"] = "0";
    item["positive_marks"] = "2";
    item["negative_marks"] = "0.5";
    item["question_ui_type"] = nullptr;
    item["test_series_title"] = "Banking Mock Series";
    item["test_title"] = "Mock Test 1";
    return item;
}

// Answer papers for the question pager.

inline Option option(qint64 number, const char* text, bool selected = false)
{
    // Read as UTF-8, because option texts such as "Grün" hold letters outside ASCII.
    return Option{
        .option = QString::fromUtf8(text), .optionNumber = number, .optionval = QString(), .selected = selected};
}

// Number questions from 1 without gaps across all sections of a paper, since moveTo() turns the
// number straight into a page index. The id follows the number (2 gives "q2"), and without a text
// the question reads "<p>Question 2</p>".
inline QuestionDetails question(qint64 number, QList<Option> options, const char* answer = "1",
                                const char* text = nullptr)
{
    QuestionDetails made;
    made.questionNumber = number;
    made.questionId = QStringLiteral("q%1").arg(number);
    made.question = text ? QString::fromUtf8(text) : QStringLiteral("<p>Question %1</p>").arg(number);
    made.answer = QString::fromLatin1(answer);
    made.options = std::move(options);
    made.state = 1;
    made.positiveMarks = QStringLiteral("2");
    made.negativeMarks = QStringLiteral("0.5");
    return made;
}

inline QList<Option> fourOptions()
{
    return {option(1, "Red"), option(2, "Green"), option(3, "Blue"), option(4, "Black")};
}

// The default maxQuestion of -1 sets no limit on how many questions may be answered. Two sections
// may share an id, and their answers then count together.
inline TestAnswerSection section(const char* id, QList<QuestionDetails> questions, qint64 maxQuestion = -1)
{
    TestAnswerSection made;
    made.sectionId = QString::fromLatin1(id);
    made.sectionTitle = QStringLiteral("Section ") + made.sectionId;
    made.maxQuestion = maxQuestion;
    made.questions = std::move(questions);
    return made;
}

// The paper id "501" has to match the test id in examTest() and the served path /papers/501. A
// time with a plus sign, such as "10+10", gives each section its own time.
inline TestAnswerPaper paperOf(QList<TestAnswerSection> sections, const char* time = "30")
{
    TestAnswerPaper paper;
    paper.id = QStringLiteral("501");
    paper.testSeriesId = QStringLiteral("7");
    paper.time = QString::fromLatin1(time);
    paper.testSections = std::move(sections);
    qsizetype count = 0;
    for (const TestAnswerSection& each : paper.testSections)
        count += each.questions.size();
    // The total is kept as text: sections with two questions and one question give "3", no
    // sections give "0". open() parses it again to size the attempted list.
    paper.questions = QString::number(count);
    return paper;
}

// One question in two languages, its third option ("Blue") chosen.
inline TestAnswerPaper skyPaperWithTranslation()
{
    TestAnswerSection both = section("s1", {question(1, fourOptions(), "3", "<p>Which colour is the sky?</p>")});
    // Only the primary question gets the selection. The translated one is left without, so that
    // tests can tell which of the two the view reads.
    both.questions[0].options[2].selected = true;
    // The translated question has the same number, and its options have the same numbers in the
    // same order, so the two versions can be matched.
    both.translation = {question(1, {option(1, "Rot"), option(2, "Grün"), option(3, "Blau"), option(4, "Schwarz")}, "3",
                                 "<p>Welche Farbe hat der Himmel?</p>")};
    TestAnswerPaper paper = paperOf({both});
    paper.hasTranslation = true;
    return paper;
}

// The root as the app has it, signed in as user "41", with a remote
// configuration whose test section offers bookmarks.
class QuestionToolsTest : public fixture::AppRootTest {
protected:
    void SetUp() override
    {
        // The base set-up runs first, and everything after it builds on the root it prepares.
        fixture::AppRootTest::SetUp();
        (void)LocalRepo::writeText(local_repo_keys::kUserId, kUserId);
        // The flavor object outlives a single test, so what is set here is put back in TearDown().
        // Otherwise one test's configuration or saved list would reach the next.
        fixture::flavor().remoteAppConfig = bookmarkConfiguration("1");
        fixture::flavor().savedQuestionsList = QList<QuestionDetails>();
        addSavedQuestionsScreens(ScreenFactories::shared());
    }
    void TearDown() override
    {
        fixture::flavor().remoteAppConfig.reset();
        fixture::flavor().savedQuestionsList = QList<QuestionDetails>();
        fixture::AppRootTest::TearDown();
    }

    // Takes the switch as text, since the configuration field is a string: "1" turns bookmarks on.
    static ConfigurationModel bookmarkConfiguration(const char* enabled)
    {
        ConfigurationModel configuration;
        configuration.testRemoteConfig.ENABLE_TEST_BOOKMARK = QString::fromLatin1(enabled);
        return configuration;
    }

    void serveSavedQuestions(const tk::Json& items)
    {
        server.on("GET", "/api/Test_Series/getSavedQuestions", FakeReply::json({{"status", 200}, {"data", items}}));
    }

    // The toggle's answer for `questionId`: 1 saved, 0 removed.
    void serveToggle(const char* questionId, int saved)
    {
        server.on("POST", "/api/Test_Series/toggleSaveQuestion",
                  FakeReply::json({{"status", 200}, {"data", {{questionId, saved}}}}));
    }

    [[nodiscard]] SavedQuestionsBloc& savedBloc() const { return tk::read<SavedQuestionsBloc>(m_navigator); }
    [[nodiscard]] TestPaperBloc& paperBloc() const { return tk::read<TestPaperBloc>(m_navigator); }

    // The test every question-view test runs: its id and series.
    [[nodiscard]] static TestTitleData examTest(const char* uiType = "")
    {
        // Shuffling is off, so that question n stays on page n - 1, which moveTo() and the page
        // checks count on.
        TestTitleData test;
        test.id = "501";
        test.testSeriesId = "7";
        test.time = "30";
        test.uiType = uiType;
        test.shuffleQuestions = "0";
        return test;
    }

    // Makes `paper` the running attempt's paper, as a resumed attempt's
    // journal holds it: the paper file and the section list are not read.
    void startAttemptWith(const TestAnswerPaper& paper, const TestTitleData& test)
    {
        // The journal must be stored before any event goes to the bloc, as it is the source of the
        // attempt's paper.
        TestAttemptJournal journal{.paper = paper, .attempted = {}, .seed = -1};
        (void)LocalRepo().setTestAttemptJournal(local_repo_keys::testAttemptJournal(kUserId, paper.id), journal);
        server.on("GET", "/papers/501", FakeReply::json(tk::Json::array()));
        TestPaperBloc& bloc = paperBloc();
        // Subscribes before the events below are sent, so the loaded state cannot slip by. Once
        // the questions are loaded, it asks for the paper model, which leads to TestPaperLoaded.
        // The subscription is held in a local variable until the wait at the end is over.
        const tk::Subscription starter = bloc.subscribe([&bloc, test](const TestPaperState& state) {
            if (std::holds_alternative<TestQuestionsLoaded>(state))
                bloc.add(GetJsonModelEvent{.test = test});
        });
        bloc.add(UpdateTestsubmissionEvent{.submitted = false});
        bloc.add(UpdateQuestionDetailsEvent{.url = server.url(QStringLiteral("papers/501")).toString()});
        bloc.add(UpdateTranslationQuestionDetailsEvent{.url = QString()});
        // ASSERT macros return from the function they stand in, so this helper and open() must
        // return void.
        ASSERT_TRUE(ts::waitFor([&bloc] { return std::holds_alternative<TestPaperLoaded>(bloc.state()); }));
    }

    // Returns a copy, so a test can keep one paper and compare it with a later one. std::get
    // throws unless the state is TestPaperLoaded, so call it only once an attempt has started.
    [[nodiscard]] TestAnswerPaper currentPaper() const { return *std::get<TestPaperLoaded>(paperBloc().state()).paper; }
};

// The exam's question pager on the running attempt's paper, on a page of
// its own.
class QuestionPagerTest : public QuestionToolsTest {
protected:
    void open(const TestAnswerPaper& paper, const TestTitleData& test = examTest(), bool withPages = true)
    {
        start(new QWidget);
        startAttemptWith(paper, test);
        // Sent after the paper has loaded and before the view exists, so the list has one flag for
        // each question when the first page is shown.
        tk::read<IsAttemptedBloc>(m_navigator).add(InitiateListEvent{.count = qsizetype(paper.questions.toLongLong())});
        QuestionPageSettings settings = QuestionPageSettings::of(nullptr, nullptr, test);
        // The settings hold only the address of the controller, which belongs to the fixture. A
        // test that calls open() again reuses the same controller with the new view.
        settings.pageController = &controller;
        view = new QuestionPageView(settings);
        (void)m_navigator->push(tk::pageRoute(view));
        // Waits for the first page and for the view to be visible, because clicks need both. Pass
        // false for a paper without questions, which has no page to wait for.
        if (withPages) {
            ASSERT_TRUE(ts::waitFor([&] { return view->page(0) != nullptr && view->isVisible(); }));
        }
    }

    // Moves as the exam screen does: the pager, then the current number.
    void moveTo(qint64 number)
    {
        // Question numbers start at 1 and page indexes at 0, so question 3 is page 2. Both steps
        // are needed: the first moves the pager, the second tells the bloc which question is
        // current.
        controller.jumpToPage(int(number - 1));
        tk::read<QuestionNumberBloc>(m_navigator).add(UpdateCurrentQuestionNumberEvent{.currQuestionNumber = number});
    }

    // Null until the page has been made, so wait for it after a move before using the result.
    [[nodiscard]] QuestionPage* shownPage() const { return view->page(view->currentPage()); }

    QuestionPageController controller;
    // Null until open() has run, and set to a new view by each further call. Do not keep the old
    // pointer across a second open().
    QuestionPageView* view = nullptr;
};

} // namespace question_tools
