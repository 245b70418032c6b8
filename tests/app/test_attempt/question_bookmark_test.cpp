// The question report dialog and the bookmark toggle, on the loopback fake.

#include "app/ui/report_test_question.h"
#include "app/ui/save_question_status_widget.h"
#include "tests/app/test_attempt/question_tools_fixture.h"
#include "toolkit/bloc/bloc_recorder.h"
#include "toolkit/overlay/messenger.h"

#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTest>

#include <nlohmann/json.hpp>

namespace {

using namespace question_tools;

// The default test id is the one showBookmark() and openReport() use, so a question made without a
// second argument belongs to the test on screen.
QuestionDetails savedQuestion(const char* id, const char* testId = "301")
{
    QuestionDetails question;
    question.questionId = QString::fromLatin1(id);
    question.question = QStringLiteral("<p>What is 12 × 3?</p>");
    question.testId = QString::fromLatin1(testId);
    question.testSeriesId = QStringLiteral("7");
    return question;
}

class QuestionBookmarkTest : public QuestionToolsTest {
protected:
    // A page holding one bookmark for `question` of test "301".
    SaveQuestionStatusWidget* showBookmark(const QuestionDetails& question)
    {
        auto* page = new QWidget;
        auto* layout = new QVBoxLayout(page);
        // The widget's test id is fixed at "301" whatever the question says, which lets a test
        // pass a question from another test and see the two told apart.
        auto* bookmark = new SaveQuestionStatusWidget({.question = question,
                                                       .testId = QStringLiteral("301"),
                                                       .seriesId = QStringLiteral("7"),
                                                       .onRemove = [this](const QuestionDetails&) { ++removals; }});
        // Adding the bookmark to the layout makes it a child of the page, so it lives as long as
        // the page does.
        layout->addWidget(bookmark);
        start(page);
        return bookmark;
    }

    ReportTestQuestionDialog* openReport()
    {
        start(new QWidget);
        showReportTestQuestionDialog(m_navigator, savedQuestion("q9"), QStringLiteral("301"));
        ReportTestQuestionDialog* dialog = nullptr;
        // EXPECT and not ASSERT, since ASSERT cannot be used in a function that returns a value. A
        // dialog that never opens gives null, which callers check or fail on.
        EXPECT_TRUE(
            ts::waitFor([&] { return (dialog = window()->findChild<ReportTestQuestionDialog*>()) != nullptr; }));
        return dialog;
    }

    [[nodiscard]] bool dialogOpen() const { return window()->findChild<ReportTestQuestionDialog*>() != nullptr; }

    // Keeps the list's order and its duplicates, so a comparison also notices an entry saved
    // twice.
    [[nodiscard]] QStringList savedIds() const
    {
        QStringList ids;
        for (const QuestionDetails& question : fixture::flavor().savedQuestionsList.value())
            ids << question.questionId;
        return ids;
    }

    // Counts onRemove calls; a test with several cases must reset it for each.
    int removals = 0;
};

TEST_F(QuestionBookmarkTest, TheReportSendsItsFourKeysAndClosesOnAnAnswer)
{
    struct Case {
        const char* name;
        FakeReply reply;
        // Null where no message is checked, as for the dropped connection.
        const char* message;
        bool closes;
    };
    // What matters is whether the server answered. Status 200 thanks the user and 202 reports an
    // error, yet both close the dialog; without an answer it stays open.
    const Case cases[] = {
        {"taken", FakeReply::json({{"status", 200}}), "Question Reported Successfully", true},
        {"not taken", FakeReply::json({{"message", "queued"}}, 202), "An unexpected error occurred", true},
        {"dropped", FakeReply::drop(), nullptr, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The wait below looks for exactly one request, so those of the previous case must go
        // first.
        server.clearRequests();
        server.on("POST", "/api/Test_Series/report_question", c.reply);
        ReportTestQuestionDialog* dialog = openReport();
        ASSERT_NE(dialog, nullptr);
        // Two issues are clicked in turn to show that the later choice replaces the earlier one:
        // the body names "Other" alone.
        dialog->findChildren<QRadioButton*>().at(1)->click();
        dialog->findChildren<QRadioButton*>().at(2)->click();
        dialog->moreInfo()->setPlainText(QStringLiteral("Option C is printed twice"));
        ASSERT_TRUE(ts::clickText(dialog, QStringLiteral("Submit")));
        ASSERT_TRUE(ts::waitFor([&] { return server.requestsTo(u"/api/Test_Series/report_question").size() == 1; }));
        const nlohmann::ordered_json body = server.requestsTo(u"/api/Test_Series/report_question").at(0).json();
        // The whole body is compared, so an additional key would fail. ordered_json also compares
        // the order of the keys.
        EXPECT_EQ(body, nlohmann::ordered_json::parse(
                            R"({"user_id":"41","test_id":"301","question_id":"q9","issue":"Other"})"));
        if (c.closes) {
            EXPECT_TRUE(ts::waitFor([&] { return !dialogOpen(); }));
            EXPECT_TRUE(shows(QString::fromLatin1(c.message)));
        } else {
            (void)ts::waitFor([] { return false; }, std::chrono::milliseconds(300));
            EXPECT_TRUE(dialogOpen()) << "a failed request leaves the dialog for another try";
        }
    }
}

TEST_F(QuestionBookmarkTest, SubmitWithoutAnIssueAsksForOneAndSendsNothing)
{
    ReportTestQuestionDialog* dialog = openReport();
    ASSERT_TRUE(ts::clickText(dialog, QStringLiteral("Submit")));
    EXPECT_TRUE(shows(QStringLiteral("Select an issue")));
    EXPECT_TRUE(dialogOpen());
    // Looked at after the message has appeared, when the tap has been dealt with.
    EXPECT_TRUE(server.requestsTo(u"/api/Test_Series/report_question").isEmpty());
}

TEST_F(QuestionBookmarkTest, TheToggleFollowsTheServersAnswer)
{
    struct Case {
        const char* name;
        QList<QuestionDetails> before;
        FakeReply reply;
        QStringList after;
        int removals;
        bool failureShown;
    };
    // The reply decides the outcome, not the state before the tap: 1 or "1" for the question's id
    // means saved, 0 or no data means removed. Saving q1 again leaves one entry. From q1, q4, q1 a
    // removal leaves q4 and calls onRemove once, though two entries go.
    const Case cases[] = {
        {"saved", {}, FakeReply::json({{"status", 200}, {"data", {{"q1", 1}}}}), {"q1"}, 0, false},
        {"saved again",
         {savedQuestion("q1")},
         FakeReply::json({{"status", 200}, {"data", {{"q1", "1"}}}}),
         {"q1"},
         0,
         false},
        {"removed with its duplicate",
         {savedQuestion("q1"), savedQuestion("q4"), savedQuestion("q1")},
         FakeReply::json({{"status", 200}, {"data", {{"q1", 0}}}}),
         {"q4"},
         1,
         false},
        {"no data counts as removed", {savedQuestion("q1")}, FakeReply::json({{"status", 200}}), {}, 1, false},
        {"server error",
         {savedQuestion("q1")},
         FakeReply::json({{"message", "Bookmarks are off"}}, 500),
         {"q1"},
         0,
         true},
        {"dropped connection", {}, FakeReply::drop(), {}, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        removals = 0;
        server.clearRequests();
        // Set before the widget is built, so it starts from this case's list.
        fixture::flavor().savedQuestionsList = c.before;
        server.on("POST", "/api/Test_Series/toggleSaveQuestion", c.reply);
        SaveQuestionStatusWidget* bookmark = showBookmark(savedQuestion("q1"));
        // Attached after the page has started and before the tap, so a recorded refresh comes from
        // this case's toggle.
        const tk::BlocRecorder<SavedQuestionsState> recorder(savedBloc());
        QTest::mouseClick(bookmark, Qt::LeftButton);
        // Busy must be set within the click itself; if it came later, the second tap could send
        // another request.
        EXPECT_TRUE(bookmark->isBusy());
        // A second tap while busy sends nothing more.
        QTest::mouseClick(bookmark, Qt::LeftButton);
        ASSERT_TRUE(ts::waitFor([&] { return !bookmark->isBusy(); })) << "the busy state ends on every path";
        // Sent once, a dropped connection included (a second send would
        // flip the toggle back); a second tap adds none.
        EXPECT_EQ(server.requestsTo(u"/api/Test_Series/toggleSaveQuestion").size(), 1);
        EXPECT_EQ(server.requestsTo(u"/api/Test_Series/toggleSaveQuestion").at(0).json(),
                  nlohmann::ordered_json::parse(R"({"question_id":"q1","test_series_id":"7","test_id":"301"})"));
        EXPECT_EQ(savedIds(), c.after);
        EXPECT_EQ(removals, c.removals);
        // The icon's state must agree with the shared list after failures too, where both keep
        // their earlier value.
        EXPECT_EQ(bookmark->isSaved(), c.after.contains(u"q1"));
        (void)ts::waitFor([] { return false; }, std::chrono::milliseconds(200));
        // The 200 ms before this give a late refresh time to arrive, without which its absence
        // after a failure would prove little.
        const bool refreshed = std::ranges::any_of(recorder.states(), [](const SavedQuestionsState& state) {
            return std::holds_alternative<RefreshedSavedQuestionState>(state);
        });
        EXPECT_EQ(refreshed, !c.failureShown) << "a failure asks for no refresh";
        if (c.failureShown) {
            const std::optional<tk::SnackBar>& bar = tk::Messenger::of(m_navigator).currentSnackBar();
            EXPECT_TRUE(bar && !bar->text.isEmpty()) << "the failure's text is shown";
        }
    }
}

TEST_F(QuestionBookmarkTest, NoBookmarkWithoutTheSwitch)
{
    // Three ways of not being switched on: an explicit "0", a configuration that says nothing
    // about it, and no configuration at all.
    const std::optional<ConfigurationModel> configurations[] = {bookmarkConfiguration("0"), ConfigurationModel{},
                                                                std::nullopt};
    for (const std::optional<ConfigurationModel>& configuration : configurations) {
        fixture::flavor().remoteAppConfig = configuration;
        SaveQuestionStatusWidget* bookmark = showBookmark(savedQuestion("q1"));
        EXPECT_FALSE(bookmark->isEnabled());
        // An empty size hint means the unused bookmark asks for no room in its row.
        EXPECT_EQ(bookmark->sizeHint(), QSize(0, 0));
        QTest::mouseClick(bookmark, Qt::LeftButton);
        (void)ts::waitFor([] { return false; }, std::chrono::milliseconds(100));
        // Requests are not cleared between rounds, so this also covers the earlier configurations.
        EXPECT_TRUE(server.requestsTo(u"/api/Test_Series/toggleSaveQuestion").isEmpty());
    }
}

TEST_F(QuestionBookmarkTest, SavedMeansTheSameQuestionOfTheSameTest)
{
    // The list holds q1 of test "301". The three checks match both ids, then change the question,
    // then the test.
    fixture::flavor().savedQuestionsList = QList<QuestionDetails>{savedQuestion("q1")};
    EXPECT_TRUE(showBookmark(savedQuestion("q1"))->isSaved());
    EXPECT_FALSE(showBookmark(savedQuestion("q2"))->isSaved());
    EXPECT_FALSE(showBookmark(savedQuestion("q1", "999"))->isSaved()) << "the toggle's test is another";
}

} // namespace
