// The OMR result: the outcomes by position with the fifth-option rule
// stored at once, the score, accuracy and time texts, and which solution
// buttons show and where they lead.

#include "app/blocs/omr_test/omr_result/omr_result_bloc.h"
#include "app/blocs/omr_test/omr_result/omr_result_figures.h"
#include "app/models/configuration/configuration_model.h"
#include "app/screens/my_pdf_viewer/my_pdf_viewer_properties.h"
#include "app/screens/omr_test/omr_result_overview.h"
#include "app/screens/omr_test/omr_result_screen.h"
#include "app/storage/shared_store.h"
#include "tests/app/helpers_ui/recorded_screens.h"
#include "tests/app/omr_test/omr_screens_fixture.h"
#include "toolkit/bloc/bloc_recorder.h"

namespace {

using namespace omr_screens;

// Builds a key whose entries are numbered from 1 in the order given, so position 0 is question 1.
TestOmrSolutionModel omrKey(std::initializer_list<const char*> solutions)
{
    TestOmrSolutionModel key;
    key.data = QList<TestOmrSolution>();
    qint64 number = 0;
    for (const char* solution : solutions)
        key.data->append({.questionNo = ++number, .solution = QString::fromLatin1(solution)});
    return key;
}

// An entry without a number shows up as -1, which is no question and so fails a comparison
// visibly.
QList<qint64> numbers(const QList<TestOmrSolution>& entries)
{
    QList<qint64> result;
    for (const TestOmrSolution& entry : entries)
        result.append(entry.questionNo.value_or(-1));
    return result;
}

class OmrResult : public OmrScreensTest {
protected:
    // The result of `marks` (null: unmarked) against the stored `key`.
    OmrResultLoaded resultOf(const QStringList& marks, const TestOmrSolutionModel& key,
                             std::optional<QString> fifthOption)
    {
        (void)LocalRepo().setOmrTestSolution(key, QStringLiteral("42"));
        // The sheet is as long as the list of marks. The temporary byte array lives until the end
        // of this statement, so its pointer is valid for the call.
        TestOmrModel record = storedAttempt(marks, QByteArray::number(marks.size()).constData());
        // The flag is set after the attempt was stored, which is why the record is written once
        // more below.
        record.enableNegativeMarksForFifthOption = std::move(fifthOption);
        (void)LocalRepo().updateTestOmrModelById(record);
        OmrResultBloc bloc;
        // The event carries only the record. The key comes from the store, so it has to be there
        // before this line.
        bloc.add(LoadOmrResult{.record = std::make_shared<TestOmrModel>(record)});
        // EXPECT is used because an ASSERT can only stand in a function that returns nothing.
        // After a timeout the caller gets an empty result and its comparisons fail too.
        EXPECT_TRUE(ts::waitFor([&] { return std::holds_alternative<OmrResultLoaded>(bloc.state()); }));
        const auto* loaded = std::get_if<OmrResultLoaded>(&bloc.state());
        // The result is copied out, as the state goes away with the local bloc.
        return loaded ? *loaded : OmrResultLoaded{};
    }
};

TEST_F(OmrResult, OutcomesPairByPositionAndAnUnkeyedFifthOptionMayCountAsUnattempted)
{
    const TestOmrSolutionModel key = omrKey({"A", "B", "E", "D"});
    // Question 2 decides: it is marked E while the key says B. Flag 0 counts that as unattempted,
    // flag 1 or no flag as wrong. Question 3 is E by right and stays correct under each flag.
    // Question 4 has no mark and question 5 no key entry, so both are unattempted.
    const struct {
        const char* name;
        std::optional<QString> flag;
        QList<qint64> correct, incorrect, unattempted;
    } cases[] = {
        {"flag 0", QStringLiteral("0"), {1, 3}, {}, {2, 4, 5}},
        {"flag 1", QStringLiteral("1"), {1, 3}, {2}, {4, 5}},
        {"no flag", std::nullopt, {1, 3}, {2}, {4, 5}},
    };
    for (const auto& [name, flag, correct, incorrect, unattempted] : cases) {
        SCOPED_TRACE(name);
        // E where B is right, E where E is right, nothing, and a fifth answer
        // the key has no entry for.
        const OmrResultLoaded loaded = resultOf({"A", "E", "E", {}, "C"}, key, flag);
        EXPECT_EQ(numbers(loaded.correct), correct);
        EXPECT_EQ(numbers(loaded.incorrect), incorrect);
        EXPECT_EQ(numbers(loaded.unattempted), unattempted);
        // Row 1 is question 2, the one whose outcome depends on the flag. It is read from the
        // store, because the result alone would not show that the change was saved.
        const TestOmrAttemptState stored =
            LocalRepo().getTestOmrModelById(QStringLiteral("42"))->testAttempt.rows->at(1).state;
        EXPECT_EQ(stored, flag == u"0" ? TestOmrAttemptState::unattempted : TestOmrAttemptState::attempted)
            << "the re-marking lasts";
    }
}

TEST_F(OmrResult, WithoutAReadableKeyTheResultSaysSo)
{
    // Three ways to have no usable key: none stored, data that is not a list, and no data at all.
    // All of them must end in the same message and not in an empty result.
    for (const char* stored : {"", "{\"data\": 5}", "{}"}) {
        // For the empty text nothing is written, so that round runs without a stored key.
        if (*stored)
            (void)SharedStore::get().setText(QStringLiteral("OMR_RESULT-42"), QString::fromLatin1(stored));
        OmrResultBloc bloc;
        bloc.add(LoadOmrResult{.record = std::make_shared<TestOmrModel>(storedAttempt({"A"}))});
        EXPECT_TRUE(ts::waitFor([&] { return std::holds_alternative<OmrResultError>(bloc.state()); })) << stored;
        EXPECT_EQ(std::get<OmrResultError>(bloc.state()).message, u"No solutions found");
    }
}

TEST(OmrResultFigures, ScoreAccuracyAndTimeTexts)
{
    TestOmrModel record;
    record.positiveMarks = 1.0;
    record.negativeMarks = 0.25;
    // 8 × 1 − 2 × 0.25 is 7.5, written with three decimals. With no right answers the score may go
    // below zero: −3 × 0.25 is −0.75.
    EXPECT_EQ(omr_result::scoreText(record, 8, 2), u"7.500");
    EXPECT_EQ(omr_result::scoreText(record, 0, 3), u"-0.750");
    // Accuracy counts judged answers only: 8 of 10 is 80, 1 of 3 is 33.33. With none judged the
    // division has to be avoided.
    EXPECT_EQ(omr_result::accuracyText(8, 2), u"80.00");
    EXPECT_EQ(omr_result::accuracyText(1, 2), u"33.33");
    EXPECT_EQ(omr_result::accuracyText(0, 0), u"0.00") << "nothing judged";
    // The limit is in minutes and the rest in seconds: 3600 − 725 is 2875, or 47 minutes and 55
    // seconds. An empty rest counts as zero, so the full time was used. More time left than the
    // limit gives zero and not a negative time.
    const struct {
        const char* minutes;
        const char* left;
        const char* taken;
    } times[] = {
        {"60", "725", "00 Hours : 47 Minutes : 55 Seconds"},
        {"60", "", "01 Hours : 00 Minutes : 00 Seconds"},
        {"180", "0", "03 Hours : 00 Minutes : 00 Seconds"},
        {"1", "90", "00 Hours : 00 Minutes : 00 Seconds"},
    };
    for (const auto& [minutes, left, taken] : times) {
        record.time = QString::fromLatin1(minutes);
        record.timeRemaining = QString::fromLatin1(left);
        EXPECT_EQ(omr_result::timeTakenText(record), QString::fromLatin1(taken)) << minutes << " " << left;
    }
}

class OmrResultButtons : public OmrScreensTest {
protected:
    // Lists the buttons in the order of the widget tree whether or not they are visible, since the
    // overview is never shown in that test. A button that does not apply must therefore not exist
    // at all.
    [[nodiscard]] static QStringList buttonsOf(const QWidget* overview)
    {
        QStringList titles;
        for (const QAbstractButton* button : overview->findChildren<QAbstractButton*>())
            titles.append(button->text());
        return titles;
    }
};

TEST_F(OmrResultButtons, SolutionButtonsFollowTheFlagAndTheAddresses)
{
    startOnCards();
    // The flag comes first: at 0 no address brings up a button. At 1 each button needs its own
    // address, and either of the two solution addresses is enough for "Solution PDF".
    const struct {
        const char* name;
        const char* showSolutions;
        const char* pdf;
        const char* solution;
        const char* solution2;
        const char* video;
        QStringList buttons;
    } cases[] = {
        {"hidden", "0", "p.pdf", "s.pdf", "", "v.mp4", {}},
        {"only the paper", "1", "p.pdf", "", "", "", {"Question PDF"}},
        {"everything", "1", "p.pdf", "", "s2.pdf", "v.mp4", {"Question PDF", "Solution PDF", "Solution Video"}},
        {"no paper", "1", "", "s.pdf", "", "", {"Solution PDF"}},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        TestOmrModel record = TestOmrModel::fromPdfData(omrTest());
        record.showSolutions = QString::fromLatin1(testCase.showSolutions);
        record.pdfUrl = QString::fromLatin1(testCase.pdf);
        record.solutionPdf = QString::fromLatin1(testCase.solution);
        record.solutionPdf2 = QString::fromLatin1(testCase.solution2);
        record.solutionsVideo = QString::fromLatin1(testCase.video);
        const OmrResultOverview overview({.correct = 1, .incorrect = 1, .unattempted = 8}, record);
        EXPECT_EQ(buttonsOf(&overview), testCase.buttons);
    }
}

TEST_F(OmrResultButtons, ASolutionOpensInTheViewerOrOnTheExamPageByTheRemoteSwitch)
{
    // Keeps the requests for screens opened from here on, so the test can read what the viewer was
    // asked to show.
    const fixture::RecordedScreens screens;
    startOnCards();
    TestOmrModel record = storedAttempt({"A"});
    record.solutionPdf = QStringLiteral("https://cdn.example.com/s1.pdf");
    record.solutionPdf2 = QStringLiteral("https://cdn.example.com/s2.pdf");
    record.showSolutions = QStringLiteral("1");
    auto* overview = new OmrResultOverview({.correct = 1, .incorrect = 0, .unattempted = 9}, record);
    (void)m_navigator->push(tk::pageRoute(overview));

    overview->showSolutionDialog();
    ASSERT_TRUE(ts::waitFor([&] { return ts::showsText(window(), QStringLiteral("Open PDF")); }));
    // Two solutions are stored, so the dialog has to offer a choice. The second is taken, as a
    // mix-up with the first would then show in the link.
    ASSERT_TRUE(ts::clickText(window(), QStringLiteral("View Solution 2")));
    ASSERT_TRUE(ts::waitFor([&] { return !screens.requests().isEmpty(); }));
    const ScreenRequest viewer = screens.requests().back();
    EXPECT_EQ(viewer.id, ScreenId::MyPDFViewer);
    const MyPDFViewerProperties solution = MyPDFViewerProperties::of(viewer);
    EXPECT_EQ(solution.courseWiseDownloadData, CourseWiseDownloadData::others());
    EXPECT_EQ(solution.title, record.title);
    EXPECT_EQ(solution.id, record.id);
    EXPECT_EQ(solution.link, *record.solutionPdf2);
    EXPECT_EQ(solution.saveFlag, record.saveFlag);
    m_navigator->pop();

    ConfigurationModel configuration;
    configuration.basicRemoteConfig.OMR_SOLUTION_WITH_PDF = QStringLiteral("1");
    // The switch is changed while the overview is already open, so it has to be read at the moment
    // of opening and not when the page is built.
    fixture::flavor().remoteAppConfig = configuration;
    overview->openSolution(*record.solutionPdf);
    ASSERT_TRUE(ts::waitFor([&] { return routeNames().constLast() == u"OmrQuestionPaperScreen"; }));
    auto* page = qobject_cast<OmrQuestionPaperScreen*>(m_navigator->currentRoute()->content());
    EXPECT_TRUE(page->viewMode());
    // The exam page asks for its paper through the same recorded screens, so the latest request is
    // the one for the side panel.
    const MyPDFViewerProperties paper = MyPDFViewerProperties::of(screens.requests().back());
    EXPECT_EQ(paper.link, *record.solutionPdf) << "the solution as the paper";
    EXPECT_TRUE(paper.forceHideSaveOptions && !paper.showAppbar) << "the side-panel form";

    m_navigator->pop();
    (void)SharedStore::get().remove(QStringLiteral("OMR_TEST_DATA"));
    // The same call as before, but the stored attempts are gone. The exam page needs one to show
    // the marks, so the overview has to stay on top.
    overview->openSolution(*record.solutionPdf);
    QCoreApplication::processEvents();
    EXPECT_EQ(routeNames().constLast(), u"OmrResultOverview") << "no stored attempt: nothing opens";
}

TEST_F(OmrResultButtons, TheResultPageShowsItsTabsAndCounts)
{
    startOnCards();
    (void)LocalRepo().setOmrTestSolution(omrKey({"A", "B", "C", "D"}), QStringLiteral("42"));
    // Against the key A, B, C, D, questions 1 and 4 are right, 2 is wrong and 3 is unattempted.
    // That makes 2 of 3 judged answers, or 66.67 percent.
    TestOmrModel record = storedAttempt({"A", "C", {}, "D"}, "4");
    record.completeTest();
    moveTo(cards, new OmrResultScreen(record));
    ASSERT_TRUE(shows(QStringLiteral("Your Score")));
    EXPECT_EQ(ts::shownTabLabels(window()), (QStringList{"Overview", "Correct", "Incorrect", "Unattempted"}));
    EXPECT_TRUE(ts::showsText(window(), QStringLiteral("7.000"))) << "4 × 2 − 1 × 1";
    EXPECT_TRUE(ts::showsText(window(), QStringLiteral("66.67% Accuracy")));
    // Four questions at 4 marks would be 16, so the total shown is not worked out from the length
    // of this sheet.
    EXPECT_TRUE(ts::showsText(window(), QStringLiteral("Out of 40")));
}

} // namespace
