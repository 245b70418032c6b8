/*
 * Checks what the timed, PDF or OMR, and subjective test cards show and do when a test is open,
 * closed, still to come or locked, with the clock faked at 10:00 on 10 March 2026. A test builds a
 * model from JSON, wraps it in a card, pushes the card as the top page, and then reads its texts
 * or clicks its buttons. Refusals are read from the snack bar of the top page, opened screens from
 * the recorded requests, and the one network call from a loopback server. A card must therefore be
 * pushed before it is clicked.
 */
#include "app/config/flavor_config.h"
#include "app/config/placeholder_screen.h"
#include "app/config/placeholder_screens.h"
#include "app/config/screen_factories.h"
#include "app/helpers/test_helper.h"
#include "app/models/quizzes/test_omr_model.h"
#include "app/screens/my_pdf_viewer/my_pdf_viewer_properties.h"
#include "app/ui/test_pdf_card.h"
#include "app/ui/test_subjective_card.h"
#include "app/ui/test_title_card.h"
#include "tests/app/config/lindmar_config_fixture.h"
#include "tests/app/helpers_ui/recorded_screens.h"
#include "tests/support/fake_clock.h"
#include "tests/support/wait.h"
#include "tests/support/widget_lookup.h"
#include "tests/toolkit/runtime/app_window.h"
#include "toolkit/json/json.h"
#include "toolkit/navigation/navigator.h"
#include "toolkit/navigation/page_route.h"
#include "toolkit/navigation/route.h"
#include "toolkit/overlay/messenger.h"
#include "tools/loopback-http/fake_http_server.h"

#include <QPushButton>
#include <QTimeZone>

#include <gtest/gtest.h>

#include <optional>

namespace {

// Mornings around the test's "now", local time.
const QDateTime kNow(QDate(2026, 3, 10), QTime(10, 0));
// These texts are fixed and do not follow kNow, so they must be moved together with it. In pairs
// they make the windows: an hour ago to in an hour is open, yesterday to an hour ago is closed,
// and tomorrow is still to come.
const QString kYesterday = QStringLiteral("2026-03-09 10:00:00");
const QString kAnHourAgo = QStringLiteral("2026-03-10 09:00:00");
const QString kInAnHour = QStringLiteral("2026-03-10 11:00:00");
const QString kTomorrow = QStringLiteral("2026-03-11 10:00:00");

class TestCardsTest : public ::testing::Test {
protected:
    // Runs anew for each test of the fixture, while the screen factories are shared by the whole
    // run, so the placeholders are registered repeatedly.
    TestCardsTest()
    {
        (void)fixture::lindmarConfig();
        addPlaceholderScreens(ScreenFactories::shared());
        clock.setNow(kNow);
    }

    // Shows `card` as the top page and gives what it shows after its title
    // and its six figure texts.
    QStringList shownBelowFigures(QWidget* card)
    {
        app.navigator().push(tk::pageRoute(card));
        // Index 0 is the title, and the figures begin with the minutes and their label at 1 and 2.
        // From 7 on come the status lines, buttons and remaining attempts. A card with fewer texts
        // gives an empty list, not an error.
        return ts::shownTexts(card).mid(7);
    }
    [[nodiscard]] QString topPage() const { return app.navigator().currentRoute()->content()->objectName(); }
    [[nodiscard]] QString snackBar() const
    {
        // With no bar showing the result is an empty string, so a comparison with an expected
        // message fails plainly.
        const auto& bar = tk::Messenger::of(app.navigator().currentRoute()->content()).currentSnackBar();
        return bar ? bar->text : QString();
    }

    // Declared before the window, so that it is built first and destroyed last.
    ts::FakeClock clock;
    ts::AppWindow app;
};

// The defaults describe a free, untried test. Its time ends in a part that is no number, which the
// sum leaves out: 20 + 25 + x shows as 45. The null remaining attempts give no line on the card.
TestTitleData timedTest(const QString& opens, const QString& closes, tk::Json extra = tk::Json::object())
{
    tk::Json json = {
        {"id", "t1"},         {"title", "Mock 1"},     {"free_flag", "1"},      {"time", "20 + 25 + x"},
        {"questions", "10"},  {"marks", "40"},         {"is_completed", false}, {"is_test_attempted", false},
        {"date_time", opens}, {"enddatetime", closes}, {"pdf_url", ""},         {"remaining_attempt", nullptr}};
    // Entries in `extra` win over the defaults of the same name and may add new ones, such as
    // "save_flag".
    json.update(extra);
    return TestTitleData::fromJson(json);
}

TestSeriesData seriesPriced(const char* offerPrice, const char* isPaid)
{
    return TestSeriesData::fromJson({{"id", "301"},
                                     {"title", "JEE Mocks"},
                                     {"logo", "https://cdn.example.com/l.png"},
                                     {"offer_price", offerPrice},
                                     {"is_paid", isPaid}});
}

TEST(TestHelperCards, ASeriesIsBoughtWhenFreeOrPaidFor)
{
    // A series counts as bought when it is paid for or when its price is not above zero. A price
    // that is no number, "" or "free", counts as zero. "499.50" must still count as a price: read
    // as a whole number it would fail to parse, give 0 and make the series free.
    const struct {
        const char* offerPrice;
        const char* isPaid;
        bool bought;
    } cases[] = {
        {"499", "0", false},    {"499", "1", true}, {"-10", "0", true},  {"0", "0", true},
        {"499.50", "0", false}, {"", "0", true},    {"free", "0", true},
    };
    for (const auto& [offerPrice, isPaid, bought] : cases)
        EXPECT_EQ(TestHelper::isTestSeriesPurchased(seriesPriced(offerPrice, isPaid)), bought)
            << offerPrice << ' ' << isPaid;
    // The same two fields as JSON numbers instead of strings must lead to the same answers.
    EXPECT_FALSE(TestHelper::isTestSeriesPurchased(TestSeriesData::fromJson({{"offer_price", 499}, {"is_paid", 0}})));
    EXPECT_TRUE(TestHelper::isTestSeriesPurchased(TestSeriesData::fromJson({{"offer_price", 499}, {"is_paid", 1}})));
}

TEST(TestTitleCardMinutes, SumsOnlyAPlusSeparatedList)
{
    // Parts are added without regard to the spaces around them, and a word adds nothing, so the
    // sum is 45. A text without a plus comes back as it was, which is why "20,25" is not added up.
    EXPECT_EQ(TestTitleCard::calculateAllMinutesSum(QStringLiteral("20 + 25 + word")), QStringLiteral("45"));
    EXPECT_EQ(TestTitleCard::calculateAllMinutesSum(QStringLiteral("60")), QStringLiteral("60"));
    EXPECT_EQ(TestTitleCard::calculateAllMinutesSum(QStringLiteral("20,25")), QStringLiteral("20,25"));
}

TEST_F(TestCardsTest, ATimedTestCardShowsItsStatusButtonsAndMessages)
{
    // In the unlocked cases below, having tried a test brings "Reattempt", and having completed it
    // puts "View Result" where "Attempt" would be.
    const tk::Json attempted = {{"is_test_attempted", true}};
    const tk::Json done = {{"is_test_attempted", true}, {"is_completed", true}};
    // The closing time counts only when it lies after the opening. At 10:00, yesterday to 9:00 has
    // ended, but 9:00 to 9:00 and 9:00 to yesterday still offer "Attempt". Equal times that lie
    // ahead count as not started.
    const struct {
        const char* name;
        TestTitleData test;
        bool bought;
        // The whole list after the figures, in order, so an unexpected extra line fails too. The
        // remaining attempts appear for the completed, open test with "0", but not for "2" on a
        // closed test that was not completed, nor for "-1" or "some".
        QStringList shown;
        // Takes both a free flag of "0" and a series not bought. The locked card still shows
        // "Attempt", and its click is what gets refused.
        bool locked;
        // Takes a PDF address and an unlocked card: the second case has the address but, being
        // locked, no icon.
        bool pdfIcon;
    } cases[] = {
        {"free, open, with a PDF",
         timedTest(kAnHourAgo, kInAnHour, {{"pdf_url", "https://cdn.example.com/t.pdf"}}),
         false,
         {"Attempt"},
         false,
         true},
        {"for buyers, not bought, attempted, with a PDF",
         timedTest(kAnHourAgo, kInAnHour,
                   {{"free_flag", "0"}, {"is_test_attempted", true}, {"pdf_url", "https://cdn.example.com/t.pdf"}}),
         false,
         {"Attempt"},
         true,
         false},
        {"bought, attempted, not completed",
         timedTest(kAnHourAgo, kInAnHour, attempted),
         true,
         {"Reattempt", "Attempt"},
         false,
         false},
        {"opens tomorrow",
         timedTest(kTomorrow, kTomorrow),
         false,
         {"Test hasn't started yet", "Live on 11 March 2026 at 10:00 AM"},
         false,
         false},
        {"closed yesterday",
         timedTest(kYesterday, kAnHourAgo, {{"remaining_attempt", "2"}}),
         false,
         {"Test has ended", "View Result"},
         false,
         false},
        {"completed, open, none left",
         timedTest(kAnHourAgo, kInAnHour,
                   {{"is_test_attempted", true}, {"is_completed", true}, {"remaining_attempt", "0"}}),
         false,
         {"Reattempt", "View Result", "Remaining attempt: 0"},
         false,
         false},
        {"completed, not started",
         timedTest(kTomorrow, kTomorrow, done),
         false,
         {"Test hasn't started yet", "Live on 11 March 2026 at 10:00 AM", "Reattempt", "View Result"},
         false,
         false},
        {"equal times gone by",
         timedTest(kAnHourAgo, kAnHourAgo, {{"remaining_attempt", "-1"}}),
         false,
         {"Attempt"},
         false,
         false},
        {"closing before opening",
         timedTest(kAnHourAgo, kYesterday, {{"remaining_attempt", "some"}}),
         false,
         {"Attempt"},
         false,
         false},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        // Each case pushes another page on the same navigator, so the checks look inside this card
        // and not at the whole window.
        auto* card = new TestTitleCard({.test = testCase.test,
                                        .thumbnail = QStringLiteral("logo.png"),
                                        .bought = testCase.bought,
                                        .subjectId = QStringLiteral("3"),
                                        .seriesId = QStringLiteral("301")});
        EXPECT_EQ(shownBelowFigures(card), testCase.shown);
        EXPECT_EQ(ts::shownTexts(card).mid(1, 2), (QStringList{"45", "Minutes"}));
        // The lock and the PDF button are found by object name. findChild gives null when there is
        // none, which turns presence into the expected true or false.
        EXPECT_EQ(card->findChild<QWidget*>(QStringLiteral("testCardLock")) != nullptr, testCase.locked);
        EXPECT_EQ(card->findChild<QPushButton*>(QStringLiteral("view_pdf_dialog.png")) != nullptr, testCase.pdfIcon);
    }
}

TEST_F(TestCardsTest, TheTimedTestCardsButtonsStartTheirFlowsOrRefuse)
{
    // Collects the screens that the clicks ask for, so it has to be there before the first click.
    const fixture::RecordedScreens screens;
    auto* locked = new TestTitleCard({.test = timedTest(kAnHourAgo, kInAnHour, {{"free_flag", "0"}}), .bought = false});
    (void)shownBelowFigures(locked);
    ASSERT_TRUE(ts::clickText(locked, QStringLiteral("Attempt")));
    EXPECT_EQ(snackBar(), QStringLiteral("You have to purchase the test series to attempt"));
    // The one route is the locked card's own page, so the refusal opened nothing.
    EXPECT_EQ(app.navigator().routes().size(), 1u);

    // A bought test goes to the start gate, here refused at its second step,
    // before anything asks the network.
    auto* open = new TestTitleCard(
        {.test =
             timedTest(kAnHourAgo, kInAnHour,
                       {{"pdf_url", "https://cdn.example.com/t.pdf"}, {"save_flag", "1"}, {"attempt_enabled", "0"}}),
         .thumbnail = QStringLiteral("logo.png"),
         .bought = true});
    (void)shownBelowFigures(open);
    // The refusal of the locked card may still be showing. Hiding it makes sure that the text read
    // next comes from this click.
    tk::Messenger::of(app.navigator().currentRoute()->content()).hideCurrentSnackBar();
    const std::size_t routes = app.navigator().routes().size();
    ASSERT_TRUE(ts::clickText(open, QStringLiteral("Attempt")));
    // The window runs from 9:00 to 11:00 and is open, so the times are not the ground for this
    // message; the test carries attempt_enabled "0".
    EXPECT_EQ(snackBar(), TestHelper::kNotStartedMessage);
    EXPECT_EQ(app.navigator().routes().size(), routes);
    // The PDF opens for the very test whose attempt was just refused, so this button does not
    // depend on the start gate.
    open->findChild<QPushButton*>(QStringLiteral("view_pdf_dialog.png"))->click();
    const ScreenRequest pdf = screens.requests().back();
    EXPECT_EQ(pdf.id, ScreenId::MyPDFViewer);
    const MyPDFViewerProperties paper = MyPDFViewerProperties::of(pdf);
    EXPECT_EQ(paper.title, u"Mock 1");
    EXPECT_EQ(paper.id, u"t1");
    EXPECT_EQ(paper.link, u"https://cdn.example.com/t.pdf");
    EXPECT_EQ(paper.saveFlag, QStringLiteral("1"));

    auto* ended = new TestTitleCard({.test = timedTest(kYesterday, kAnHourAgo), .bought = false});
    (void)shownBelowFigures(ended);
    // The test closed at 9:00 and was never tried, yet it offers its result, not an attempt.
    ASSERT_TRUE(ts::clickText(ended, QStringLiteral("View Result")));
    // The result dialog follows the app-wide result controllers, which this
    // window has not: the card's result on the app's root is in
    // Submission.ACardOpensTheClassicScreenInPlaceOfItsPage. No page opens
    // in place of the dialog.
    EXPECT_NE(topPage(), QStringLiteral("viewResult"));
}

// Times that are not given leave their keys out of the JSON altogether, which is how the "no
// times" case is made. The minutes are a number here and a string in timedTest, and the cards show
// both.
TestPDFData pdfTest(const char* type, std::optional<QString> opens, std::optional<QString> closes,
                    const char* freeFlag = "1")
{
    tk::Json json = {
        {"id", "p1"}, {"title", "Paper 1"}, {"type", type},   {"free_flag", freeFlag},
        {"time", 90}, {"questions", "100"}, {"marks", "200"}, {"pdf_url", "https://cdn.example.com/p.pdf"}};
    if (opens)
        json["date_time"] = *opens;
    if (closes)
        json["enddatetime"] = *closes;
    return TestPDFData::fromJson(json);
}

// "0" stands for an attempt begun and "1" for one completed. The id is that of the paper made by
// pdfTest.
TestOmrModel omrAttempt(const char* completed)
{
    TestOmrModel attempt;
    attempt.id = QStringLiteral("p1");
    attempt.completed = QString::fromLatin1(completed);
    return attempt;
}

TEST_F(TestCardsTest, APdfOrOmrCardShowsItsStatusAndButton)
{
    const TestSeriesData bought = seriesPriced("499", "1");
    // Unlike the timed card, this one ignores equal times: tomorrow to tomorrow still offers "View
    // PDF" with no status. A completed OMR test offers "View Result" only while open; once closed
    // it shows that it has ended and keeps "Reattempt".
    const struct {
        const char* name;
        // The type is matched without regard to case: "OMR" and "omr" both give an OMR card.
        TestPDFData test;
        std::optional<TestOmrModel> attempt;
        TestSeriesData series;
        // Compared exactly, so the space at the end of "Resume Test " matters, as do the
        // milliseconds in the opening time, which this card does not write out in words as the
        // timed card does.
        QStringList shown;
        // Needs a paper for buyers in a series not bought. A price of "-10" makes the series free,
        // so that last case is unlocked.
        bool locked;
    } cases[] = {
        {"a PDF, open", pdfTest("pdf", kAnHourAgo, kInAnHour), std::nullopt, bought, {"View PDF"}, false},
        {"an OMR test, never tried", pdfTest("OMR", kAnHourAgo, kInAnHour), std::nullopt, bought, {"Attempt"}, false},
        {"an OMR test half done",
         pdfTest("omr", kAnHourAgo, kInAnHour),
         omrAttempt("0"),
         bought,
         {"Resume Test "},
         false},
        {"an OMR test done, open",
         pdfTest("omr", kAnHourAgo, kInAnHour),
         omrAttempt("1"),
         bought,
         {"Reattempt", "View Result"},
         false},
        {"an OMR test done, closed",
         pdfTest("omr", kYesterday, kAnHourAgo),
         omrAttempt("1"),
         bought,
         {"Test has ended", "Reattempt"},
         false},
        {"equal times to come", pdfTest("pdf", kTomorrow, kTomorrow), std::nullopt, bought, {"View PDF"}, false},
        {"no times", pdfTest("pdf", std::nullopt, std::nullopt), std::nullopt, bought, {"View PDF"}, false},
        {"opens tomorrow",
         pdfTest("pdf", kTomorrow, QStringLiteral("2026-03-12 10:00:00")),
         std::nullopt,
         bought,
         {"Test hasn't started yet", "Live at 2026-03-11 10:00:00.000"},
         false},
        {"for buyers, not bought",
         pdfTest("pdf", kAnHourAgo, kInAnHour, "0"),
         std::nullopt,
         seriesPriced("499", "0"),
         {"View PDF"},
         true},
        {"for buyers, free series",
         pdfTest("pdf", kAnHourAgo, kInAnHour, "0"),
         std::nullopt,
         seriesPriced("-10", "0"),
         {"View PDF"},
         false},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        auto* card = new TestPdfCard({.test = testCase.test,
                                      .omrAttempt = testCase.attempt,
                                      .logo = QStringLiteral("logo.png"),
                                      .series = testCase.series});
        EXPECT_EQ(shownBelowFigures(card), testCase.shown);
        EXPECT_EQ(ts::shownTexts(card).mid(1, 2), (QStringList{"90", "Minutes"}));
        EXPECT_EQ(card->findChild<QWidget*>(QStringLiteral("testCardLock")) != nullptr, testCase.locked);
    }
}

TEST_F(TestCardsTest, ThePdfCardsButtonOpensThePaperTheAttemptOrRefuses)
{
    const fixture::RecordedScreens screens;
    auto* locked = new TestPdfCard(
        {.test = pdfTest("pdf", kAnHourAgo, kInAnHour, "0"), .logo = {}, .series = seriesPriced("499", "0")});
    (void)shownBelowFigures(locked);
    ASSERT_TRUE(ts::clickText(locked, QStringLiteral("View PDF")));
    EXPECT_EQ(snackBar(), QStringLiteral("You have to purchase the test series to attempt"));
    // The refusal comes before any screen is asked for, so the single request counted below
    // belongs to the next card.
    EXPECT_TRUE(screens.requests().isEmpty());

    auto* paper = new TestPdfCard({.test = pdfTest("pdf", kAnHourAgo, kInAnHour),
                                   .logo = QStringLiteral("logo.png"),
                                   .series = seriesPriced("499", "1")});
    (void)shownBelowFigures(paper);
    ASSERT_TRUE(ts::clickText(paper, QStringLiteral("View PDF")));
    // Stops the test when nothing was recorded, since taking the last element of an empty list is
    // not allowed.
    ASSERT_EQ(screens.requests().size(), 1);
    const ScreenRequest pdf = screens.requests().back();
    EXPECT_EQ(pdf.id, ScreenId::MyPDFViewer);
    const MyPDFViewerProperties shown = MyPDFViewerProperties::of(pdf);
    // This field carries the series id from seriesPriced, not the paper's own type "pdf".
    EXPECT_EQ(shown.courseWiseDownloadData->type, u"301");
    EXPECT_EQ(shown.link, u"https://cdn.example.com/p.pdf");
    EXPECT_EQ(shown.imageLink, QStringLiteral("logo.png"));
    EXPECT_FALSE(shown.forceHideSaveOptions);
    EXPECT_TRUE(shown.showAppbar);

    auto* done = new TestPdfCard({.test = pdfTest("omr", kAnHourAgo, kInAnHour),
                                  .omrAttempt = omrAttempt("1"),
                                  .series = seriesPriced("499", "1")});
    (void)shownBelowFigures(done);
    ASSERT_TRUE(ts::clickText(done, QStringLiteral("View Result")));
    EXPECT_EQ(screens.requests().back().id, ScreenId::OmrResultScreen);
    // Through the OMR gate, which opens nothing for a test without its
    // answer key's address.
    const size_t pages = app.navigator().routes().size();
    // The pages were counted after "View Result" was clicked, so a page opened by that click is
    // not put down to this one.
    ASSERT_TRUE(ts::clickText(done, QStringLiteral("Reattempt")));
    EXPECT_EQ(app.navigator().routes().size(), pages);
}

TEST_F(TestCardsTest, ASubjectiveCardShowsItsStatusAndOpensOrRefuses)
{
    // Equal times ahead count as not started here, as on the timed card. A closing time before the
    // opening gives "View" without the line that the test has ended, where the timed card would
    // offer "Attempt".
    const struct {
        const char* name;
        TestPDFData test;
        QStringList shown;
    } cases[] = {
        {"open", pdfTest("", kAnHourAgo, kInAnHour), {"Attempt"}},
        {"closed yesterday", pdfTest("", kYesterday, kAnHourAgo), {"Test has ended", "View"}},
        {"equal times to come",
         pdfTest("", kTomorrow, kTomorrow),
         {"Test hasn't started yet", "Live on 11 March 2026 at 10:00 AM"}},
        {"closing before opening, both gone by", pdfTest("", kAnHourAgo, kYesterday), {"View"}},
    };
    for (const auto& [name, test, shown] : cases) {
        SCOPED_TRACE(name);
        EXPECT_EQ(shownBelowFigures(new TestSubjectiveCard({.test = test, .series = seriesPriced("499", "1")})), shown);
    }

    // The lock follows the same rule as on the other cards, but the refusal is worded differently.
    auto* locked =
        new TestSubjectiveCard({.test = pdfTest("", kAnHourAgo, kInAnHour, "0"), .series = seriesPriced("499", "0")});
    (void)shownBelowFigures(locked);
    EXPECT_TRUE(locked->findChild<QWidget*>(QStringLiteral("testCardLock")));
    ASSERT_TRUE(ts::clickText(locked, QStringLiteral("Attempt")));
    EXPECT_EQ(snackBar(), QStringLiteral("Purchase the test series to attempt the test"));
    // An open card asks for its test by id, to check its window and open it.
    ts::FakeHttpServer server;
    // Drops the connection instead of answering. The request is recorded all the same, and that is
    // all the checks below need.
    server.setFallback([](const ts::RecordedRequest&) { return ts::FakeReply::drop(); });
    // The base address is shared by the whole program, so it is kept here and put back at the end
    // for the tests that follow.
    const std::optional<QString> apiRoot = FlavorConfig::instance().baseUrl;
    FlavorConfig::instance().baseUrl = server.url(QStringLiteral("api/")).toString();
    // The paper is for buyers, but a series priced at "0" counts as bought, so the click goes
    // through to the network.
    auto* open =
        new TestSubjectiveCard({.test = pdfTest("", kAnHourAgo, kInAnHour, "0"), .series = seriesPriced("0", "0")});
    (void)shownBelowFigures(open);
    ASSERT_TRUE(ts::clickText(open, QStringLiteral("Attempt")));
    // The request arrives some time after the click. Waiting for it also makes sure that the list
    // has a first element to read.
    ASSERT_TRUE(ts::waitFor([&] { return server.requestCount() > 0; }));
    EXPECT_EQ(server.requests().front().path, QStringLiteral("/api/get/test_subjective_by_id"));
    EXPECT_EQ(server.requests().front().queryValue(u"id"), QStringLiteral("p1"));
    FlavorConfig::instance().baseUrl = apiRoot;
}

} // namespace
