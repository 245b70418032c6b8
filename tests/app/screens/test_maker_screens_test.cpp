// The test maker's choosers and configuration page on the offscreen
// platform, with the app's own controllers on the loopback fake.

#include "app/blocs/test_series/question_number/question_number_bloc.h"
#include "app/screens/test_maker/test_maker_configuration_input_screen.h"
#include "app/screens/test_maker/test_maker_hand_over.h"
#include "app/screens/test_series/test_screen.h"
#include "app/ui/input_field.h"
#include "app/ui/lazy_list.h"
#include "tests/app/screens/test_maker_fixture.h"

#include <QApplication>
#include <QScrollBar>

namespace {

using namespace std::chrono_literals;
using fixture::FakeReply;

class TestMakerScreens : public fixture::TestMakerScreensTest {
protected:
    void search(TestMakerSearch* row, const QString& text)
    {
        if (!row->isOpen())
            row->toggle()->click();
        row->field()->setText(text);
        Q_EMIT row->field()->textEdited(text);
    }

    [[nodiscard]] QStringList sectionStartsAsked() const
    {
        QStringList starts;
        for (const ts::RecordedRequest& request : server.requestsTo(u"/api/Test_maker/test_section"))
            starts.append(request.queryValue(u"start").value_or(QString()));
        return starts;
    }

    // The configuration page over sections allowing 30, 120 and "many"
    // questions.
    TestMakerConfigurationInputScreen* openConfiguration()
    {
        const auto section = [](const char* id, const char* title, const char* maximum) {
            return TestMakerSectionData{.sectionId = QString::fromLatin1(id),
                                        .sectionImageLink = QString(),
                                        .sectionTitle = QString::fromLatin1(title),
                                        .maxQuestions = QString::fromLatin1(maximum)};
        };
        auto* screen = new TestMakerConfigurationInputScreen({section("s1", "Quantitative Aptitude", "30"),
                                                              section("s2", "English Language", "120"),
                                                              section("s3", "Puzzles", "many")},
                                                             QStringLiteral("9,7"));
        start(screen);
        EXPECT_TRUE(shows(QStringLiteral("Max questions: 120")));
        return screen;
    }

    // What a submit says, with no earlier message still queued before it.
    QString submitSays(TestMakerConfigurationInputScreen* screen)
    {
        while (!snackBarText().isEmpty())
            tk::Messenger::of(m_navigator).hideCurrentSnackBar();
        screen->submitForm();
        return snackBarText();
    }

    static void typeCount(TestMakerConfigurationInputScreen* screen, qsizetype index, const QString& keys)
    {
        QLineEdit* edit = screen->countField(index)->lineEdit();
        edit->clear();
        QTest::keyClicks(edit, keys);
    }
};

TEST_F(TestMakerScreens, TheSeriesChooserTakesAtMostFiveInTheOrderOfChoosing)
{
    TestMakerHomeScreen* screen = openSeriesChooser();
    EXPECT_TRUE(ts::showsText(window(), QStringLiteral("Selected 0/5")));
    EXPECT_EQ(listTitles().size(), 7);

    // Nothing chosen: neither the badge nor "Confirm" does anything.
    tapBadge();
    ASSERT_TRUE(ts::clickText(window(), QStringLiteral("Confirm")));
    QCoreApplication::processEvents();
    EXPECT_FALSE(sheet());
    EXPECT_EQ(m_navigator->routes().size(), 1u);
    EXPECT_TRUE(snackBarText().isEmpty());

    for (const char* title : {"NEET Biology Question Bank", "SSC CGL Practice Bank", "CAT Verbal Ability",
                              "Banking Aptitude Bank", "Railway NTPC Reasoning"})
        tick(QString::fromLatin1(title));
    EXPECT_TRUE(ts::showsText(window(), QStringLiteral("Selected 5/5")));
    tick(QStringLiteral("UPSC Prelims General Studies"));
    EXPECT_EQ(snackBarText(), QStringLiteral("You can select maximum 5 options only."));
    EXPECT_EQ(screen->selection().value().size(), 5);
    const QList<TestMakerCardView*> cards = listCards();
    EXPECT_FALSE(cards.at(4)->showsSelected()) << "the refused tick shows unticked";
    EXPECT_TRUE(cards.at(0)->showsSelected());

    // Taking one back is always allowed.
    tick(QStringLiteral("CAT Verbal Ability"));
    EXPECT_TRUE(ts::showsText(window(), QStringLiteral("Selected 4/5")));

    ASSERT_TRUE(ts::clickText(window(), QStringLiteral("Confirm")));
    ASSERT_TRUE(ts::waitFor([&] { return !server.requestsTo(u"/api/Test_maker/test_section").isEmpty(); }));
    EXPECT_EQ(topPage()->objectName(), QStringLiteral("TestMakerSectionsScreen"));
    EXPECT_EQ(server.requestsTo(u"/api/Test_maker/test_section").front().queryValue(u"test_series_id"),
              QStringLiteral("9,7,8,12"));

    // Back on the series chooser, the choices are as they were.
    m_navigator->pop();
    ASSERT_TRUE(ts::waitFor([&] { return m_navigator->routes().size() == 1; }));
    EXPECT_TRUE(ts::showsText(window(), QStringLiteral("Selected 4/5")));
}

// The filter waits for 500 ms without typing; blanks list every series; the
// close button lists them all again at once.
TEST_F(TestMakerScreens, TheSeriesSearchFiltersByNameAfterItsPause)
{
    TestMakerHomeScreen* screen = openSeriesChooser();
    TestMakerSearch* row = screen->search();
    EXPECT_EQ(row->field(), nullptr) << "the field is made when the search first opens";
    search(row, QStringLiteral("  BANK "));
    clock.advance(499ms);
    EXPECT_EQ(listTitles().size(), 7);
    clock.advance(1ms);
    EXPECT_EQ(listTitles(), QStringList({"SSC CGL Practice Bank", "Banking Aptitude Bank", "NEET Biology Question Bank",
                                         "JEE Main Physics Question Bank"}));
    const struct {
        const char* text;
        qsizetype shown;
    } cases[] = {{"   ", 7}, {"question bank", 2}, {"zzz", 0}};
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.text);
        search(row, QString::fromLatin1(testCase.text));
        clock.advance(TestMakerSearch::kDebounce);
        EXPECT_EQ(listTitles().size(), testCase.shown);
    }
    EXPECT_TRUE(ts::showsText(window(), QStringLiteral("No results found.")));
    row->toggle()->click();
    EXPECT_EQ(listTitles().size(), 7) << "closing the search lists every series at once";
    EXPECT_TRUE(row->field()->text().isEmpty());
    EXPECT_FALSE(row->isOpen());
}

TEST_F(TestMakerScreens, TheChosenEntriesSheetRemovesEntriesAndClosesItselfWhenEmpty)
{
    TestMakerHomeScreen* screen = openSeriesChooser();
    tick(QStringLiteral("Banking Aptitude Bank"));
    tick(QStringLiteral("SSC CGL Practice Bank"));
    tapBadge();
    ASSERT_TRUE(ts::waitFor([&] { return sheet() && sheet()->isVisible(); }));
    EXPECT_TRUE(ts::showsText(sheet(), QStringLiteral("    Selected :")));
    const auto removeFirst = [&] {
        QToolButton* remove = nullptr;
        for (auto* button : sheet()->findChildren<QToolButton*>(QStringLiteral("testMakerRemove")))
            if (!remove && button->isVisibleTo(sheet()))
                remove = button;
        ASSERT_TRUE(remove);
        remove->click();
        QCoreApplication::processEvents();
    };
    removeFirst();
    EXPECT_EQ(screen->selection().value().size(), 1);
    EXPECT_TRUE(ts::showsText(window(), QStringLiteral("Selected 1/5")));
    EXPECT_FALSE(listCards().at(1)->showsSelected()) << "removed in the sheet, unticked in the list";
    EXPECT_TRUE(listCards().at(0)->showsSelected());
    EXPECT_FALSE(ts::showsText(sheet(), QStringLiteral("Banking Aptitude Bank")));

    removeFirst();
    clock.advance(100ms);
    EXPECT_TRUE(sheet() && sheet()->isVisible()) << "the sheet stays 150 ms";
    clock.advance(50ms);
    ASSERT_TRUE(ts::waitFor([&] { return m_navigator->routes().size() == 1; }));
    EXPECT_TRUE(ts::showsText(window(), QStringLiteral("Selected 0/5")));
}

// Pages come as the list nears its end, never while one is loading, and
// paging ends with the first empty page; the search filters by title.
TEST_F(TestMakerScreens, SectionPagesLoadAsTheListNearsItsEnd)
{
    TestMakerSectionsScreen* screen = openSectionChooser();
    ASSERT_TRUE(ts::waitFor([&] { return listCards().size() >= 3 && screen->body()->list(); }));
    EXPECT_EQ(sectionStartsAsked(), QStringList({"0"})) << "no page before a scroll";

    ASSERT_TRUE(ts::clickText(window(), QStringLiteral("Confirm")));
    EXPECT_EQ(snackBarText(), QStringLiteral("Please select atleast one section to continue."));

    tick(QStringLiteral("Section 1"));
    QScrollBar* bar = screen->body()->list()->verticalScrollBar();
    ASSERT_GT(bar->maximum(), TestMakerSectionsBody::kLoadDistance) << "the first page fills more than the window";
    bar->setValue(bar->maximum() - TestMakerSectionsBody::kLoadDistance - 1);
    QCoreApplication::processEvents();
    EXPECT_EQ(sectionStartsAsked(), QStringList({"0"}));
    bar->setValue(bar->maximum() - TestMakerSectionsBody::kLoadDistance);
    ASSERT_TRUE(ts::waitFor([&] { return screen->body()->list()->itemCount() == 24; }));
    EXPECT_EQ(sectionStartsAsked(), QStringList({"0", "12"}));
    EXPECT_EQ(screen->selection().value().size(), 1) << "the choice survives the page";

    bar->setValue(bar->maximum());
    ASSERT_TRUE(ts::waitFor([&] { return sectionStartsAsked().size() == 3; }));
    (void)ts::waitFor([] { return false; }, 100ms);
    bar->setValue(bar->maximum() - 1);
    bar->setValue(bar->maximum());
    QCoreApplication::processEvents();
    EXPECT_EQ(sectionStartsAsked(), QStringList({"0", "12", "24"})) << "an empty page ends paging";

    search(screen->search(), QStringLiteral("section 2"));
    clock.advance(TestMakerSearch::kDebounce);
    const QStringList found = listTitles();
    EXPECT_EQ(found, QStringList({"Section 2", "Section 20", "Section 21", "Section 22", "Section 23"}));
}

// While a further page is on its way the list ends in a row holding the
// spinner, right after the last card; the page's cards take its place.
TEST_F(TestMakerScreens, WhileAPageLoadsTheListEndsInASpinnerRowThatItsCardsReplace)
{
    server.on("GET", "/api/Test_maker/test_section", [](const ts::RecordedRequest& request) {
        const int start = request.queryValue(u"start").value_or(QStringLiteral("0")).toInt();
        const FakeReply page = FakeReply::json(fixture::testMakerSectionPage(start, start < 24 ? 12 : 0));
        return start == 0 ? page : page.delayedBy(300ms);
    });
    TestMakerSectionsScreen* screen = openSectionChooser();
    ASSERT_TRUE(ts::waitFor([&] { return screen->body()->list(); }));
    LazyList* list = screen->body()->list();
    const auto spinner = [&] { return list->findChild<QWidget*>(QStringLiteral("testMakerSectionsProgress")); };
    EXPECT_FALSE(spinner()) << "no spinner with no page coming";

    list->scrollToEnd();
    ASSERT_TRUE(ts::waitFor([&] { return spinner() && spinner()->isVisible(); }));
    EXPECT_EQ(list->itemCount(), 13);
    const QList<TestMakerCardView*> cards = listCards();
    ASSERT_FALSE(cards.isEmpty());
    EXPECT_EQ(cards.last()->accessibleName(), QStringLiteral("Section 11"));
    EXPECT_EQ(spinner()->parentWidget(), cards.last()->parentWidget()) << "a row of the list, not under it";
    EXPECT_EQ(spinner()->y(), cards.last()->geometry().bottom() + 1);
    EXPECT_GT(spinner()->height(), 0);

    ASSERT_TRUE(ts::waitFor([&] { return list->itemCount() == 24; }));
    QCoreApplication::processEvents();
    const QStringList titles = listTitles();
    const qsizetype at = titles.indexOf(QStringLiteral("Section 11"));
    ASSERT_GE(at, 0);
    EXPECT_EQ(titles.value(at + 1), QStringLiteral("Section 12"));
    EXPECT_TRUE(!spinner() || !spinner()->isVisible()) << "the spinner row is gone with the page in";
}

TEST_F(TestMakerScreens, AFirstPageTooShortToScrollAsksForNoOther)
{
    serveSectionPages(3, 3);
    (void)openSectionChooser();
    (void)ts::waitFor([] { return false; }, 100ms);
    EXPECT_EQ(listCards().size(), 3);
    EXPECT_EQ(sectionStartsAsked(), QStringList({"0"}));
}

// Counts are checked as they are typed: a blank or 0 is no error yet; at
// submit each must be from 1 to its bound, and the time limit a whole number
// of minutes.
TEST_F(TestMakerScreens, CountsAreCheckedWhileTypingAndAtSubmit)
{
    TestMakerConfigurationInputScreen* screen = openConfiguration();
    // An error line that appears moves nothing below it.
    const auto nextFieldY = [screen] { return screen->countField(1)->mapTo(screen, QPoint()).y(); };
    const int before = nextFieldY();
    typeCount(screen, 0, QStringLiteral("35"));
    ASSERT_TRUE(screen->errorMessage(0).has_value());
    QApplication::processEvents();
    EXPECT_EQ(nextFieldY(), before);
    const struct {
        qsizetype section;
        const char* keys;
        const char* shown;
        std::optional<QString> error;
    } typed[] = {
        {0, "35", "35", QStringLiteral("Max allowed is 30 questions")},
        {0, "30", "30", std::nullopt},
        {1, "51", "51", QStringLiteral("Max allowed is 50 questions")},
        {1, "123", "12", std::nullopt},
        {2, "4a", "4", std::nullopt},
        {2, "0", "0", std::nullopt},
    };
    for (const auto& testCase : typed) {
        SCOPED_TRACE(testCase.keys);
        typeCount(screen, testCase.section, QString::fromLatin1(testCase.keys));
        EXPECT_EQ(screen->countField(testCase.section)->text(), QString::fromLatin1(testCase.shown));
        EXPECT_EQ(screen->errorMessage(testCase.section), testCase.error);
        EXPECT_EQ(screen->countField(testCase.section)->errorShown(), testCase.error.has_value());
    }

    // "0" and an empty field are refused at submit; the time limit is
    // asked for first.
    typeCount(screen, 1, QString());
    EXPECT_EQ(submitSays(screen), QStringLiteral("Please enter a time limit"));
    EXPECT_EQ(screen->errorMessage(0), std::nullopt);
    EXPECT_EQ(screen->errorMessage(1), QStringLiteral("Please enter a valid number"));
    EXPECT_EQ(screen->errorMessage(2), QStringLiteral("Please enter a valid number"));
    EXPECT_TRUE(ts::showsText(window(), QStringLiteral("Please enter a valid number")));

    const struct {
        const char* time;
        const char* message;
    } times[] = {{"abc", "Please enter the time limit as a whole number of minutes"},
                 {"0", "Please enter the time limit as a whole number of minutes"},
                 {"2.5", "Please enter the time limit as a whole number of minutes"},
                 {" 30 ", "Please fix all errors before submitting"}};
    for (const auto& testCase : times) {
        SCOPED_TRACE(testCase.time);
        screen->timeField()->lineEdit()->setText(QString::fromLatin1(testCase.time));
        EXPECT_EQ(submitSays(screen), QString::fromLatin1(testCase.message));
        EXPECT_EQ(topPage(), screen);
    }

    typeCount(screen, 1, QStringLiteral("8"));
    typeCount(screen, 2, QStringLiteral("2"));
    EXPECT_EQ(screen->errorMessage(2), std::nullopt) << "typing clears the error";
    (void)LocalRepo::clearAll();
    fixture::flavor().remoteAppConfig.reset();
    EXPECT_EQ(submitSays(screen), QStringLiteral("Unable to load configuration. Please try again."));
    EXPECT_EQ(topPage(), screen);
}

// The exam opens at question 1 on the generation request of the counts as
// numbers and the trimmed time; a failed generation leads back to the
// configuration with its entries.
TEST_F(TestMakerScreens, SubmitOpensTheExamOnTheGenerationRequest)
{
    server.on("POST", "/api/Test_maker/generate_questions",
              FakeReply::json({{"status", 500}, {"msg", ""}, {"message", "No questions"}}));
    TestMakerConfigurationInputScreen* screen = openConfiguration();
    tk::read<QuestionNumberBloc>(m_navigator).add(UpdateCurrentQuestionNumberEvent{.currQuestionNumber = 4});
    typeCount(screen, 0, QStringLiteral("05"));
    typeCount(screen, 1, QStringLiteral("12"));
    typeCount(screen, 2, QStringLiteral("1"));
    screen->timeField()->lineEdit()->setText(QStringLiteral(" 45 "));
    screen->submitForm();

    ASSERT_TRUE(ts::waitFor([&] { return topPage()->objectName() == u"TestScreen"; }));
    EXPECT_EQ(std::get<CurrentQuestionNumberState>(tk::read<QuestionNumberBloc>(m_navigator).state()).questionNumber,
              1);
    ASSERT_TRUE(ts::waitFor([&] { return !server.requestsTo(u"/api/Test_maker/generate_questions").isEmpty(); }));
    const tk::Json body =
        tk::parseJson(QString::fromUtf8(server.requestsTo(u"/api/Test_maker/generate_questions").front().body));
    EXPECT_EQ(body, tk::parseJson(QStringLiteral(
                        R"({"test_series_id":"9,7","test_sections":[{"section_id":"s1","number_of_questions":"5"},)"
                        R"({"section_id":"s2","number_of_questions":"12"},)"
                        R"({"section_id":"s3","number_of_questions":"1"}],"total_time":"45"})")));

    ASSERT_TRUE(ts::waitFor([&] { return topPage()->findChild<QWidget*>(QStringLiteral("examBack")); }));
    ASSERT_TRUE(ts::clickText(window(), QStringLiteral("Back")));
    ASSERT_TRUE(ts::waitFor([&] { return topPage() == screen; }));
    EXPECT_EQ(screen->countField(0)->text(), QStringLiteral("05"));
}

// The record the exam is opened with: a custom test from the test maker,
// with every key given its value.
TEST_F(TestMakerScreens, TheHandedOverTestIsACustomTestOfTheChosenCounts)
{
    const TestMakerHandOver handOver =
        testMakerHandOver(QStringLiteral("9,7"), {TestMakerSectionData{.sectionId = QStringLiteral("s1")}, {}}, {5, 12},
                          QStringLiteral(" 45 "));
    const TestTitleData& test = handOver.test;
    EXPECT_EQ(test.title, tk::Json("Custom Test"));
    EXPECT_EQ(test.testSeriesId, tk::Json("9,7"));
    EXPECT_EQ(test.time, tk::Json("45"));
    EXPECT_EQ(test.questions, tk::Json("17"));
    EXPECT_TRUE(test.fromTestMaker);
    EXPECT_FALSE(test.isCompleted || test.isTestAttempted);
    EXPECT_EQ(test.dateTime, clock.now());
    EXPECT_EQ(test.enddatetime, clock.now());
    EXPECT_FALSE(test.upcomingDateTime || test.resultDateTime);
    EXPECT_TRUE(test.testSolutionsLink.is_null() && test.allQuestionCompulsory.is_null());
    for (const tk::Json* on : {&test.isPaid, &test.showResult, &test.showSolutions, &test.showSolutionsImage,
                               &test.showSolutionsPdf, &test.showSectionselector})
        EXPECT_EQ(*on, tk::Json("1"));
    for (const tk::Json* off : {&test.freeFlag, &test.attemptEnabled, &test.marks, &test.showPause, &test.showRank,
                                &test.shuffleQuestions, &test.telegramScore})
        EXPECT_EQ(*off, tk::Json("0"));
    for (const tk::Json* blank : {&test.id, &test.password, &test.uiType, &test.testQuestionsUrl, &test.testSubjectId})
        EXPECT_EQ(*blank, tk::Json(""));
    // The record reads back as it was made, as the attempted tests store it.
    EXPECT_EQ(TestTitleData::fromJson(test.toJson()), test);
}

} // namespace
