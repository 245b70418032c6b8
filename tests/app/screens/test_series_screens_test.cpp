// A series' tests screen, its tabs and its purchase cards on the offscreen
// platform, against the loopback fake standing for the API.

#include "app/helpers/test_helper.h"
#include "app/models/configuration/test_remote_config.h"
#include "app/models/payments/common_payment_model.h"
#include "app/models/quizzes/test_omr_model.h"
#include "app/models/tests/test_pass_data.h"
#include "app/screens/test_series/main_test_title.h"
#include "app/screens/test_series/test_title.h"
#include "app/storage/local_repo.h"
#include "app/storage/local_repo_keys.h"
#include "app/ui/loading.h"
#include "app/ui/marquee_text.h"
#include "app/ui/mock_test_package/mock_test_package.h"
#include "app/ui/mock_test_package/test_purchase_card.h"
#include "app/ui/no_data.h"
#include "app/ui/tab_layout.h"
#include "app/ui/tab_pages.h"
#include "app/ui/test_pdf_card.h"
#include "app/ui/test_subjective_card.h"
#include "app/ui/test_title_card.h"
#include "tests/app/screens/test_series_fixture.h"
#include "toolkit/navigation/route.h"
#include "toolkit/text/dart_text.h"

#include <QLabel>

namespace {

using fixture::paperTest;
using fixture::pricedSeries;
using fixture::testLists;
using Kind = TestRemoteConfig::Tab;
using ts::FakeReply;
namespace keys = local_repo_keys;

// The first widget under `root` that is a `W`, for classes that declare no
// meta-object of their own (findChild would take any base's).
template<typename W>
W* findOf(QWidget* root)
{
    // Only descendants are searched, never `root` itself. The dynamic_cast goes by the C++ type,
    // so it also accepts classes derived from `W`.
    for (QWidget* widget : root->findChildren<QWidget*>()) {
        if (auto* found = dynamic_cast<W*>(widget))
            return found;
    }
    // Null tells the caller that no such widget exists, and the tests rely on it to check that a
    // page has no tab bar.
    return nullptr;
}

// Reduces the tabs to their titles, so that one list comparison checks number, order and wording
// together. The kind of each tab is lost here and has to be checked separately.
QStringList captions(const QList<MainTestTitle::Tab>& tabs)
{
    QStringList shown;
    for (const MainTestTitle::Tab& tab : tabs)
        shown.append(tab.title);
    return shown;
}

// Calls populateTabs directly, without a window or a server. Each row gives a configuration, the
// lists and the paid flag, and expects the exact captions from left to right.
TEST(MainTestTitleTabs, TheConfigurationOrdersAndNamesTheTabsThatHaveTests)
{
    const QList<TestPDFData> pdf{paperTest("7101", "Sheet", "pdf")};
    const QList<TestPDFData> subjective{paperTest("7201", "Optics", "")};
    // Take the row with a word as position: the tests tab is put at 2, while "first" and "" are
    // not numbers and fall back to the defaults. The PDF tab's default sorts before 2 and the
    // subjective tab's does not, which gives Test Pdf, Test Title, Test Subjective.
    const struct {
        const char* name;
        // An empty optional means that there is no configuration at all, which is not the same as
        // a configuration lacking some keys. Rows of both sorts are needed because populateTabs
        // has to fall back to defaults in either case.
        std::optional<tk::Json> config;
        // The first argument of testLists is the number of timed tests, so 0 leaves that list
        // empty while the PDF and subjective lists may still have entries.
        TestTitleResponseModel lists;
        // The flag matters when there are no timed tests: "0" still gets a tests tab, and gets it
        // first even with a configured position of 5, while "1" gets none.
        const char* isPaid;
        QStringList tabs;
    } cases[] = {
        {"no configuration",
         std::nullopt,
         testLists(2, pdf, subjective),
         "1",
         {"Test Title", "Test Pdf", "Test Subjective"}},
        {"equal positions keep the table's order",
         tk::Json{{"TEST_TITLE_POSITION", "0"}, {"TEST_PDF_POSITION", "0"}},
         testLists(2, pdf),
         "1",
         {"Test Title", "Test Pdf"}},
        {"a negative position comes first",
         tk::Json{{"TEST_SUBJECTIVE_POSITION", "-1"}},
         testLists(2, pdf, subjective),
         "1",
         {"Test Subjective", "Test Title", "Test Pdf"}},
        {"a position that is a word is the default",
         tk::Json{{"TEST_TITLE_POSITION", "2"}, {"TEST_PDF_POSITION", "first"}, {"TEST_SUBJECTIVE_POSITION", ""}},
         testLists(2, pdf, subjective),
         "1",
         {"Test Pdf", "Test Title", "Test Subjective"}},
        {"an unpaid series gets the tests tab first",
         tk::Json{{"TEST_TITLE_POSITION", "5"}},
         testLists(0, pdf),
         "0",
         {"Test Title", "Test Pdf"}},
        {"a bought series without tests has no tests tab", std::nullopt, testLists(0, pdf), "1", {"Test Pdf"}},
        {"only subjective tests, Telegram off", std::nullopt, testLists(0, {}, subjective), "1", {"Test Subjective"}},
        {"Telegram on, captions as configured, an empty one kept",
         tk::Json{{"TELEGRAM_IN_TEST_TITLE", "1"},
                  {"TEST_TELEGRAM_POSITION", "1"},
                  {"TEST_TELEGRAM_TITLE", "Groups"},
                  {"TEST_TITLE_TITLE", ""}},
         testLists(1),
         "1",
         {"", "Groups"}},
        {"nothing to show", std::nullopt, testLists(0), "1", {}},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        // An absent configuration is passed on as an empty optional and not parsed from empty
        // JSON, so the row really exercises the path without one.
        const std::optional<TestRemoteConfig> config =
            testCase.config ? std::optional(TestRemoteConfig::fromJson(*testCase.config)) : std::nullopt;
        const QList<MainTestTitle::Tab> tabs =
            MainTestTitle::populateTabs(testCase.lists, config, pricedSeries({{"is_paid", testCase.isPaid}}));
        EXPECT_EQ(captions(tabs), testCase.tabs);
    }
    // The table compares captions only, so the kind of the Telegram tab is checked here. With no
    // position or title configured, it comes after the tests tab.
    const QList<MainTestTitle::Tab> telegram = MainTestTitle::populateTabs(
        testLists(1), TestRemoteConfig::fromJson({{"TELEGRAM_IN_TEST_TITLE", "1"}}), pricedSeries());
    // Has to be an ASSERT, because the next line indexes the second element and would read past
    // the end of a shorter list.
    ASSERT_EQ(telegram.size(), 2);
    EXPECT_EQ(telegram[1].kind, Kind::telegram);
}

// The series purchase of pricedSeries() asking for `amount`.
CommonPaymentModel seriesPurchaseOf(const char* amount)
{
    // Everything but the amount is fixed, so a comparison with this model also fails when the
    // item's id, type, title, image or kicker differs. The pass flag is left at its default,
    // unlike in the test pass row below.
    return CommonPaymentModel{.itemId = "301",
                              .itemType = PaymentItemType::testSeries,
                              .title = "JEE Main 2027 Mocks",
                              .amount = amount,
                              .image = "",
                              .kicker = "2"};
}

// Compares whole purchase models, so a wrong value in a field counts as much as a wrong price.
TEST(TestPurchases, EachCardAsksForItsItemAndPrice)
{
    // Each field gets a different value, so that two fields swapped on the way into the purchase
    // would show up in the comparison.
    TestPassData testPass;
    testPass.id = QStringLiteral("25");
    testPass.courseName = QStringLiteral("Test Pass Pro");
    testPass.price = QStringLiteral("1499");
    testPass.smallCourseLogo = QStringLiteral("https://cdn.example.com/pass.png");
    testPass.priceKicker = QStringLiteral("3");
    const TestSeriesData series = pricedSeries();
    // pricedSeries() costs 999 with an offer price of 499, so a usable offer asks for 499. With
    // the offer null, -1 or blank, the purchase falls back to the full 999. The purchases are made
    // while this table is built; the loop only compares them.
    const struct {
        const char* name;
        CommonPaymentModel purchase;
        CommonPaymentModel expected;
    } cases[] = {
        {"series from the banner", MockTestPackage::seriesPurchase(series), seriesPurchaseOf("499")},
        {"banner, series without an offer price",
         MockTestPackage::seriesPurchase(pricedSeries({{"offer_price", nullptr}})), seriesPurchaseOf("999")},
        {"series from the purchase card", TestPurchaseCard::seriesPurchase(series), seriesPurchaseOf("499")},
        {"purchase card, offer price -1", TestPurchaseCard::seriesPurchase(pricedSeries({{"offer_price", "-1"}})),
         seriesPurchaseOf("999")},
        {"purchase card, blank offer price", TestPurchaseCard::seriesPurchase(pricedSeries({{"offer_price", " "}})),
         seriesPurchaseOf("999")},
        {"the test pass", MockTestPackage::testPassPurchase(testPass),
         CommonPaymentModel{.itemId = "25",
                            .itemType = PaymentItemType::testpass,
                            .title = "Test Pass Pro",
                            .amount = "1499",
                            .image = "https://cdn.example.com/pass.png",
                            .kicker = "3",
                            .isTestpassSelected = true}},
    };
    for (const auto& [name, purchase, expected] : cases) {
        SCOPED_TRACE(name);
        EXPECT_EQ(purchase, expected);
    }
}

// The price and the struck price a card shows, "-" for none; whether the
// struck one is struck through.
QStringList priceLine(QWidget* card)
{
    // The result has two entries in a fixed order, price first. A card without a struck price
    // gives for example "₹ 999" and "-", so a missing label still holds its place and can be told
    // from an empty one.
    QStringList line;
    for (const char* name : {"price", "struckPrice"}) {
        const auto* label = card->findChild<QLabel*>(QLatin1StringView(name));
        line.append(label ? label->text() : QStringLiteral("-"));
        // The name is wrapped in a string_view because comparing two plain character pointers
        // would compare addresses. The check is an EXPECT since an ASSERT cannot be used in a
        // function that returns a value.
        if (label && std::string_view(name) == "struckPrice") {
            EXPECT_TRUE(label->font().strikeOut());
        }
    }
    return line;
}

TEST(TestPurchaseCards, PriceLines)
{
    (void)fixture::flavor();
    // The two cards follow different rules for the same series. With 499 for both prices the
    // banner drops the struck price and the purchase card still shows it. The spaces after or
    // before the amount are part of the label's text and must match exactly.
    const struct {
        // Held as JSON so that a row can send a number or a string: 999 and 499 as numbers must
        // give the same lines as "999" and "499".
        tk::Json price;
        tk::Json offerPrice;
        QStringList banner;
        QStringList purchaseCard;
    } cases[] = {
        {"999", "499", {"₹499  ", "999"}, {"₹499  ", "₹999"}},
        {"499", "499", {"₹499  ", "-"}, {"₹499  ", "₹499"}},
        {"999", "-1", {"₹-1  ", "-"}, {"₹ 999", "-"}},
        {"999", "", {"₹  ", "-"}, {"₹ 999", "-"}},
        {999, 499, {"₹499  ", "999"}, {"₹499  ", "₹999"}},
        // Not a whole number: shown as sent, as the purchase asks for it.
        {"999", "499.50", {"₹499.50  ", "999"}, {"₹499.50  ", "₹999"}},
        {"999", "free", {"₹free  ", "-"}, {"₹free  ", "₹999"}},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(tk::dartText(testCase.offerPrice).toStdString());
        const TestSeriesData series = pricedSeries({{"price", testCase.price}, {"offer_price", testCase.offerPrice}});
        // Both cards are built from the same series and never shown, as the labels can be read
        // without that. The false picks the ordinary look of the banner and not the test pass one.
        MockTestPackage banner(series, false);
        TestPurchaseCard card(series);
        EXPECT_EQ(priceLine(&banner), testCase.banner);
        EXPECT_EQ(priceLine(&card), testCase.purchaseCard);
    }
}

TEST(TestPurchaseCards, ThePurchaseCardShowsForAnUnboughtWholeOfferPrice)
{
    // The card needs both an unbought series and an offer price that is a whole number above zero.
    // So "499.5", "0" and null hide it even when unbought, and a paid flag of 1 hides it whether
    // sent as text or as a number.
    const struct {
        tk::Json isPaid;
        tk::Json offerPrice;
        bool shown;
    } cases[] = {
        {"0", "499", true},    {"1", "499", false},   {1, "499", false}, {"0", "0", false},
        {"0", "499.5", false}, {"0", nullptr, false}, {"0", 1, true},
    };
    for (const auto& [isPaid, offerPrice, shown] : cases)
        EXPECT_EQ(TestPurchaseCard::isShownFor(pricedSeries({{"is_paid", isPaid}, {"offer_price", offerPrice}})), shown)
            << tk::dartText(isPaid).toStdString() << ' ' << tk::dartText(offerPrice).toStdString();
}

// Adds the questions these tests keep asking of the running screen: which page is on top, how many
// list requests were sent and how many cards of a type are showing.
class TestSeriesScreens : public fixture::TestSeriesScreensTest {
protected:
    // Pages are told apart by the object name of their content, so a page pushed by a test must
    // set one to be recognised here.
    [[nodiscard]] QString topPage() const { return m_navigator->currentRoute()->content()->objectName(); }
    // The count runs on through a whole test and is not reset by opening another page, so a second
    // opening is expected to bring it to 2.
    [[nodiscard]] qsizetype listRequests() const { return server.requestsTo(u"/api/get/test_titleV2").size(); }
    template<typename Card>
    [[nodiscard]] qsizetype shownCards() const
    {
        // The cards declare no meta-object of their own.
        qsizetype count = 0;
        // Visibility is taken relative to the window, so cards on a tab page that is hidden do not
        // count even though they still exist in the widget tree.
        for (QWidget* widget : window()->findChildren<QWidget*>())
            count += dynamic_cast<Card*>(widget) && widget->isVisibleTo(window()) ? 1 : 0;
        return count;
    }
    // The condition is never true, so this waits out the full 200 ms. Checks that something did
    // not happen need that time, or they would pass merely by looking too early.
    void settle()
    {
        (void)ts::waitFor([] { return false; }, std::chrono::milliseconds(200));
    }
};

TEST_F(TestSeriesScreens, TheTabsShowTheirCardsAndACardStartsItsTest)
{
    window()->resize(480, 2000);
    TestTitleResponseModel lists =
        testLists(3, {paperTest("7101", "Formula Sheet", "pdf"), paperTest("7102", "OMR Paper", "omr")},
                  {paperTest("7201", "Optics", "")});
    // Not yet open to attempts, so the start gate answers before it needs the network.
    for (TestTitleData& test : lists.testTitles)
        test.attemptEnabled = "0";
    // The reply has to be in place before the page opens, because opening it is what sends the
    // list request.
    serveTests(lists);
    openTests(pricedSeries());
    ASSERT_TRUE(ts::waitFor([this] { return shownCards<TestTitleCard>() == 3; }));
    EXPECT_TRUE(findOf<TabLayout>(window()));
    EXPECT_TRUE(ts::showsText(window(), QStringLiteral("Test Pdf")));
    EXPECT_TRUE(ts::showsText(window(), QStringLiteral("Buy Now")));

    // Two cards are expected because the OMR paper is listed among the PDF tests and so shares
    // this tab with the formula sheet.
    ASSERT_TRUE(ts::clickText(window(), QStringLiteral("Test Pdf")));
    ASSERT_TRUE(ts::waitFor([this] { return shownCards<TestPdfCard>() == 2; }));
    EXPECT_TRUE(ts::showsText(window(), QStringLiteral("View PDF")));
    ASSERT_TRUE(ts::clickText(window(), QStringLiteral("Test Subjective")));
    ASSERT_TRUE(ts::waitFor([this] { return shownCards<TestSubjectiveCard>() == 1; }));
    // The series is not bought, so the purchase card must still be in view after moving to the
    // last tab.
    EXPECT_TRUE(window()->findChild<TestPurchaseCard*>()->isVisibleTo(window()));

    // Repaints of the shared controller's states send nothing.
    settle();
    // Three tabs have been shown by now, yet all of them must live on the one reply fetched at
    // opening.
    EXPECT_EQ(listRequests(), 1);
    const ts::RecordedRequest request = server.requestsTo(u"/api/get/test_titleV2").constFirst();
    EXPECT_EQ(request.queryValue(u"testseriesid"), QStringLiteral("301"));
    EXPECT_EQ(request.queryValue(u"subject_id"), QStringLiteral("31"));
    EXPECT_EQ(request.queryValue(u"start"), QStringLiteral("-1"));

    // Going back to the first tab matters, since an OMR paper's card can also carry the caption
    // "Attempt" and the click has to land on a timed test.
    ASSERT_TRUE(ts::clickText(window(), QStringLiteral("Test Title")));
    ASSERT_TRUE(ts::waitFor([this] { return ts::showsText(window(), QStringLiteral("Attempt")); }));
    ASSERT_TRUE(ts::clickText(window(), QStringLiteral("Attempt")));
    ASSERT_TRUE(ts::waitFor([this] { return ts::showsText(window(), TestHelper::kNotStartedMessage); }))
        << "the card's Attempt did not reach the start gate";
}

TEST_F(TestSeriesScreens, OneTabStandsWithoutATabBarAndNoTabsShowTheEmptyTestList)
{
    // A bought series without timed tests gets no tests tab, so the subjective tab is the only one
    // left.
    serveTests(testLists(0, {}, {paperTest("7201", "Optics", "")}));
    openTests(pricedSeries({{"is_paid", "1"}}));
    ASSERT_TRUE(ts::waitFor([this] { return shownCards<TestSubjectiveCard>() == 1; }));
    EXPECT_FALSE(findOf<TabLayout>(window()));
    EXPECT_FALSE(window()->findChild<TestPurchaseCard*>()) << "bought";

    serveTests(testLists(0));
    // This page opens on top of the first, which is not popped. The checks below therefore look in
    // the current route's content and not in the whole window, where the earlier page could answer
    // for it.
    openTests(pricedSeries({{"offer_price", "499"}, {"is_paid", "1"}, {"id", "302"}}));
    // Both series pages have the same object name, so the name alone could still be the first
    // page's. The second request shows that the new page has begun to load.
    ASSERT_TRUE(ts::waitFor([this] { return topPage() == u"MainTestTitle" && listRequests() == 2; }));
    ASSERT_TRUE(
        ts::waitFor([this] { return m_navigator->currentRoute()->content()->findChild<TestTitle*>() != nullptr; }));
    EXPECT_FALSE(m_navigator->currentRoute()->content()->findChild<NoData*>()) << "bought: an empty list, no text";
}

TEST_F(TestSeriesScreens, AFailedLoadKeepsTheLoadingViewAndTheNextOpeningTriesAgain)
{
    server.on("GET", "/api/get/test_titleV2", FakeReply::json({{"status", 500}, {"message", "down"}}, 500));
    openTests(pricedSeries());
    // This only shows that the request arrived. The wait after it gives the page time to handle
    // the failed reply before its view is checked.
    ASSERT_TRUE(ts::waitFor([this] { return listRequests() == 1; }));
    settle();
    QWidget* page = m_navigator->currentRoute()->content();
    EXPECT_TRUE(page->findChild<Loading*>());
    EXPECT_FALSE(page->findChild<TestTitle*>());

    serveTests(testLists(2));
    m_navigator->pop();
    openTests(pricedSeries());
    ASSERT_TRUE(ts::waitFor([this] { return shownCards<TestTitleCard>() == 2; }));
    // One request per opening: the failed one and the new one. A page retrying by itself would
    // raise the count.
    EXPECT_EQ(listRequests(), 2);
}

TEST_F(TestSeriesScreens, ATitleOfMoreThan55CharactersRunsSideways)
{
    // A timed test and a PDF test make two tabs, and the tab bar they bring is the sign awaited
    // below that the list has loaded.
    serveTests(testLists(1, {paperTest("7101", "Formula Sheet", "pdf")}));
    // The two lengths sit on either side of the limit: 55 characters must stand still and 56 must
    // run.
    for (const qsizetype length : {55, 56}) {
        const QString title(length, u'T');
        openTests(pricedSeries(), title);
        ASSERT_TRUE(ts::waitFor([this] { return findOf<TabLayout>(m_navigator->currentRoute()->content()); }));
        EXPECT_EQ(m_navigator->currentRoute()->content()->findChild<MarqueeText*>() != nullptr, length == 56) << length;
        m_navigator->pop();
    }
}

TestOmrModel omrAttempt(const char* id, const char* completed)
{
    TestOmrModel attempt;
    attempt.id = QString::fromLatin1(id);
    attempt.title = QStringLiteral("OMR Paper");
    attempt.completed = QString::fromLatin1(completed);
    return attempt;
}

TEST_F(TestSeriesScreens, APdfTestGetsItsFirstStoredOmrAttemptOrNoneWhenTheyCannotBeRead)
{
    window()->resize(480, 2000);
    serveTests(testLists(0, {paperTest("7102", "OMR Paper", "omr")}));
    // The first row stores two attempts for test 7102, completed "1" and then "0". "View Result"
    // can only come from the first; taking the last would give "Attempt".
    const struct {
        const char* name;
        // A function and not a value, so that each row writes its attempts in its own round of the
        // loop and not when the table is built.
        std::function<void()> store;
        const char* caption;
    } cases[] = {
        {"the first of two",
         [] {
             (void)LocalRepo().saveTestOMRModelsList({omrAttempt("7102", "1"), omrAttempt("7102", "0")});
         },
         "View Result"},
        {"another test's", [] { (void)LocalRepo().saveTestOMRModelsList({omrAttempt("7", "0")}); }, "Attempt"},
        {"unreadable", [] { (void)SharedStore::get().setTextList(keys::kOmrTestData, {QStringLiteral("{not json")}); },
         "Attempt"},
    };
    for (const auto& [name, store, caption] : cases) {
        SCOPED_TRACE(name);
        // Stored before the page opens, so that the attempts are already there when its card picks
        // a caption.
        store();
        openTests(pricedSeries({{"is_paid", "1"}}));
        ASSERT_TRUE(ts::waitFor([this] { return shownCards<TestPdfCard>() == 1; }));
        EXPECT_TRUE(ts::showsText(m_navigator->currentRoute()->content(), QString::fromUtf8(caption)));
        m_navigator->pop();
        // Without this wait the next round could count the card of the page being closed and check
        // its caption too soon.
        ASSERT_TRUE(ts::waitFor([this] { return shownCards<TestPdfCard>() == 0; }));
    }
}

TEST_F(TestSeriesScreens, UnlockingTheTestPassNeedsItsPurchaseStatusAndCachedRecord)
{
    TestPassData testPass = TestPassData::fromJson({{"id", "25"},
                                                    {"course_name", "Test Pass Pro"},
                                                    {"price", "1499"},
                                                    {"start_date", "2026-01-01"},
                                                    {"end_date", "2027-01-01"},
                                                    {"expiryDate", "2027-01-01"}});
    const struct {
        const char* name;
        // Three states are needed: an empty optional leaves the status unstored, which must block
        // the purchase just as a stored false does.
        std::optional<bool> canPurchase;
        bool cached;
        QString page;
    } cases[] = {
        {"status absent", std::nullopt, true, "TestPackagePage"},
        {"status false", false, true, "TestPackagePage"},
        {"nothing cached", true, false, "TestPackagePage"},
        {"may buy, cached", true, true, "IndividualPaymentDialog"},
    };
    // Both stored keys are removed at the start of each round, so that a row depends only on what
    // it stores itself and not on the rows before it.
    for (const auto& [name, canPurchase, cached, page] : cases) {
        SCOPED_TRACE(name);
        (void)SharedStore::get().remove(keys::kTestpassPurchaseStatus);
        (void)SharedStore::get().remove(keys::kTestpass);
        // Tests whether the row has a status at all, not whether it is true, so that false gets
        // stored as well.
        if (canPurchase)
            (void)LocalRepo().setCanPurchaseTestpass(*canPurchase);
        if (cached)
            (void)LocalRepo().setTestpassData(testPass);
        // A bare page with a name of its own stands in for the screen around the banner, so that
        // topPage() can tell whether the click led away from it.
        auto* packagePage = new QWidget;
        packagePage->setObjectName(QStringLiteral("TestPackagePage"));
        auto* layout = new QVBoxLayout(packagePage);
        layout->addWidget(new MockTestPackage(pricedSeries(), true));
        (void)m_navigator->push(tk::pageRoute(packagePage));
        ASSERT_TRUE(ts::waitFor([this] { return topPage() == u"TestPackagePage"; }));
        ASSERT_TRUE(ts::clickText(window(), QStringLiteral("Unlock All Test Series")));
        // In three of the four rows nothing may open, so a dialog must be given the time to appear
        // before the top page is read.
        settle();
        EXPECT_EQ(topPage(), page);
        // A row leaves one or two routes above the first, depending on whether the dialog opened,
        // so the loop pops down to the first instead of popping a fixed number.
        while (m_navigator->routes().size() > 1)
            m_navigator->pop();
        ASSERT_TRUE(ts::waitFor([this] { return m_navigator->routes().size() == 1; }));
    }
}

TEST(MockTestPackageLooks, TheTestPassHeaderLeavesOutABlankFeature)
{
    const TestSeriesData series = pricedSeries({{"feature_2", " "}});
    MockTestPackage testPass(series, true);
    MockTestPackage ordinary(series, false);
    // Both are shown because the checks below go by the texts on display.
    testPass.show();
    ordinary.show();
    EXPECT_TRUE(ts::showsText(&testPass, QStringLiteral("20 full-length tests")));
    EXPECT_TRUE(ts::showsText(&testPass, QStringLiteral("Detailed solutions")));
    EXPECT_TRUE(ts::showsText(&testPass, QStringLiteral("Mock Tests")));
    // The exact count covers the header as a whole, so a text too many or too few is noticed even
    // if no line above names it. On failure the message lists what was shown.
    EXPECT_EQ(ts::shownTexts(&testPass).size(), 5) << ts::shownTexts(&testPass).join(u'|').toStdString();
    EXPECT_FALSE(ts::showsText(&ordinary, QStringLiteral("Mock Tests")));
    EXPECT_TRUE(ts::showsText(&ordinary, QStringLiteral("Buy Now")));
}

} // namespace
