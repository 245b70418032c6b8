// The workshop screens on the offscreen platform against the loopback fake,
// and the values the cards and the details page derive from a workshop.

#include "app/models/courses/work_shop.h"
#include "app/models/courses/work_shop_session.h"
#include "app/screens/workshop/workshop_details_screen.h"
#include "app/screens/workshop/workshop_screen.h"
#include "app/screens/workshop/workshop_session_card.h"
#include "app/screens/workshop/workshop_terms.h"
#include "app/ui/no_data.h"
#include "app/ui/primary_button.h"
#include "tests/app/screens/app_root_fixture.h"

#include <QTabBar>

namespace {

using ts::FakeReply;

// Builds the workshop the tests vary. Price, mrp and recurring are JSON values, not strings,
// because some cases pass text such as "499" and others the number 499. The defaults stand for a
// workshop that is not bought, does not recur and may be paid for, so a case names just the
// arguments that differ.
WorkShop workshop(tk::Json price, tk::Json mrp, const char* purchased = "0", tk::Json recurring = "0",
                  const char* allowPayment = "1")
{
    WorkShop made;
    made.id = QStringLiteral("71");
    made.title = QStringLiteral("Exam Strategy Masterclass");
    // The markup is deliberate: a card must show this as "Plan the last ninety days", without
    // tags.
    made.description = QStringLiteral("<p>Plan the <b>last</b> ninety days</p>");
    // One start and end feed two layouts: the card splits them into "Sun, Dec 20, 2026" and "06:00
    // PM - 07:30 PM", while the details page writes date and time together for both ends.
    made.startDate = QDateTime(QDate(2026, 12, 20), QTime(18, 0));
    made.endDate = QDateTime(QDate(2026, 12, 20), QTime(19, 30));
    // Minutes as text. Ninety becomes "1hr" on the details page, because the label counts whole
    // hours.
    made.duration = QStringLiteral("90");
    made.price = std::move(price);
    made.mrp = std::move(mrp);
    made.isPurchased = purchased;
    made.isRecurring = std::move(recurring);
    made.allowPayment = allowPayment;
    made.status = QStringLiteral("Upcoming");
    made.meetingLink = QStringLiteral("https://meet.example.com/strategy");
    return made;
}

// A price of zero or below reads "FREE" whatever the mrp is. A discount needs a numeric mrp above
// a positive price, so "999" against "499", an empty mrp and "abc" all give none.
TEST(WorkshopTerms, PricesAndDiscounts)
{
    // A null percentage marks a row without a valid discount, for which no percentage is asked.
    const struct {
        tk::Json price;
        tk::Json mrp;
        const char* label;
        bool discount;
        const char* percentage;
    } cases[] = {
        {"0", "999", "FREE", false, nullptr},
        {"-10", "999", "FREE", false, nullptr},
        {"-3", "", "FREE", false, nullptr},
        {"499", "999", "₹ 499", true, "50"},
        // 100 - 2/3 x 100 = 33.33…; 100 - 1/8 x 100 = 87.5 rounds away from zero.
        {"200", "300", "₹ 200", true, "33"},
        {"125", "1000", "₹ 125", true, "88"},
        {499, 999, "₹ 499", true, "50"},
        {"999", "499", "₹ 999", false, nullptr},
        {"499", "", "₹ 499", false, nullptr},
        {"499", "abc", "₹ 499", false, nullptr},
    };
    for (const auto& testCase : cases) {
        const WorkShop made = workshop(testCase.price, testCase.mrp);
        SCOPED_TRACE(testCase.label);
        // The rupee sign takes several bytes in UTF-8, so the label must be decoded with fromUtf8;
        // fromLatin1 would turn each byte into a character of its own. The percentages below are
        // plain digits.
        EXPECT_EQ(workshop_terms::priceLabel(made), QString::fromUtf8(testCase.label));
        EXPECT_EQ(workshop_terms::isDiscountValid(made), testCase.discount);
        // For 499 of 999 the result is 100 - 49.95 = 50.05, expected as "50".
        if (testCase.percentage)
            EXPECT_EQ(workshop_terms::discountPercentage(made), QString::fromLatin1(testCase.percentage));
    }
}

// Below 60 the label gives minutes, from 60 on whole hours with the rest dropped: 59 is "59min",
// 60 and 90 are both "1hr", and 150 is "2hr".
TEST(WorkshopTerms, DurationsAroundTheHour)
{
    // An empty label means the duration gives no whole number of minutes: "1.5", words and an
    // absent value are refused, while "0" is accepted and reads "0min".
    const struct {
        std::optional<QString> duration;
        std::optional<QString> label;
    } cases[] = {
        {QStringLiteral("59"), QStringLiteral("59min")}, {QStringLiteral("60"), QStringLiteral("1hr")},
        {QStringLiteral("90"), QStringLiteral("1hr")},   {QStringLiteral("150"), QStringLiteral("2hr")},
        {QStringLiteral("0"), QStringLiteral("0min")},   {QStringLiteral("1.5"), std::nullopt},
        {QStringLiteral("an hour"), std::nullopt},       {std::nullopt, std::nullopt},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.duration.value_or(QStringLiteral("none")).toStdString());
        // The label is made from a parsed value only. Keeping both sides optional lets a refused
        // duration be compared with the expected absence instead of with an empty string.
        const std::optional<int> minutes = workshop_terms::wholeMinutes(testCase.duration);
        EXPECT_EQ(minutes ? std::optional(workshop_terms::durationLabel(*minutes)) : std::nullopt, testCase.label);
    }
}

// Text of up to 150 characters stays whole. Longer text is cut and gets "…/" at its end, and the
// limit applies to the text without its tags: the first case is 157 characters with markup and
// still passes whole.
TEST(WorkshopTerms, SummariesAtTheLengthLimit)
{
    const QString exact(150, u'a');
    // One character over the limit and no blank to cut back to, so the cut falls at exactly 150.
    const QString blankless(151, u'b');
    // Forty times five characters make 200. The first 150 end on the blank after the thirtieth
    // word, so the summary is thirty words, 149 characters without that blank, followed by the
    // mark.
    const QString words = QStringLiteral("word ").repeated(40);
    // Text from neighbouring elements is joined with nothing between, hence "Planthe last days".
    // Text in the head does not count, so a description with a head alone gives an empty summary,
    // as an empty one does.
    const struct {
        const char* name;
        QString description;
        QString summary;
    } cases[] = {
        {"150 characters whole", QStringLiteral("<p>") + exact + QStringLiteral("</p>"), exact},
        {"151 without a blank, cut at 150", blankless, QString(150, u'b') + QStringLiteral("…/")},
        {"cut back to the last blank", words, QStringLiteral("word ").repeated(30).trimmed() + QStringLiteral("…/")},
        {"text nodes joined in order and trimmed", QStringLiteral("  <h3>Plan</h3><p>the <b>last</b> days</p> "),
         QStringLiteral("Planthe last days")},
        {"broken markup gives what the parser recovers", QStringLiteral("<p>Four <i>evening<p>sessions"),
         QStringLiteral("Four eveningsessions")},
        {"entities read as their characters", QStringLiteral("Q&amp;A &lt;live&gt;"), QStringLiteral("Q&A <live>")},
        {"nothing", QString(), QString()},
        {"no body", QStringLiteral("<head><title>Only a head</title></head>"), QString()},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        EXPECT_EQ(workshop_terms::twoLineSummary(testCase.description), testCase.summary);
    }
}

// Buying needs both a workshop not yet bought and payment allowed; either flag alone turns it off.
TEST(WorkshopTerms, PurchaseAndJoinFlags)
{
    EXPECT_TRUE(workshop_terms::canBuy(workshop("499", "999")));
    EXPECT_FALSE(workshop_terms::canBuy(workshop("499", "999", "1")));
    EXPECT_FALSE(workshop_terms::canBuy(workshop("499", "999", "0", "0", "0")));
    // Recurrence is recognised from the number 1 and from the text "1" alike, unlike the join flag
    // below.
    EXPECT_TRUE(workshop_terms::isRecurring(workshop("0", "", "1", 1)));
    EXPECT_TRUE(workshop_terms::isRecurring(workshop("0", "", "1", "1")));
    WorkShopSession session;
    // Joining is stricter: the number 1 is the one value here that opens a session. The text "1"
    // does not, which the details test relies on for its refusal message.
    for (const auto& [allowJoin, joinable] :
         {std::pair<tk::Json, bool>{1, true}, {"1", false}, {0, false}, {nullptr, false}}) {
        session.allowJoin = allowJoin;
        EXPECT_EQ(WorkshopSessionCard::isJoinable(session), joinable) << allowJoin.dump();
    }
}

class WorkshopScreens : public fixture::AppRootTest {
protected:
    // Puts the page on top of a blank root widget, so the page under test is a pushed route as in
    // the app. Each call starts again, which lets one test open several pages in turn.
    void open(QWidget* page)
    {
        start(new QWidget);
        window()->resize(420, 1400);
        (void)m_navigator->push(tk::pageRoute(page));
    }

    // Finds a button by its title, or returns null. Visibility is asked relative to the window, so
    // a button inside a hidden parent is passed over even though findChildren lists it.
    [[nodiscard]] QWidget* buttonShowing(const QString& title) const
    {
        for (PrimaryButton* button : window()->findChildren<PrimaryButton*>()) {
            if (button->title() == title && button->isVisibleTo(window()))
                return button;
        }
        return nullptr;
    }
};

// The same address is answered three ways in turn, so each reply must be set before the screen
// that asks for it is opened.
TEST_F(WorkshopScreens, TheListShowsItsCardsTheEmptyPanelOrTheError)
{
    // Both entries go through toJson, so the reply has the fields the model itself writes. The
    // second is then edited into a bought workshop with a title of its own, which tells the two
    // cards apart.
    tk::Json list = tk::Json::array({workshop("499", "999").toJson(), workshop("0", "").toJson()});
    list[1]["title"] = "Weekly Problem Solving Circle";
    list[1]["is_purchased"] = "1";
    server.on("GET", "/api/Workshops/listWorkshops",
              FakeReply::json({{"message", "ok"}, {"status", 200}, {"data", list}}));
    open(new WorkshopScreen(QStringLiteral("Workshops")));
    // Waits for the reply; the checks after it look at once and depend on the cards being there.
    ASSERT_TRUE(shows(QStringLiteral("Weekly Problem Solving Circle")));
    EXPECT_TRUE(ts::showsText(window(), QStringLiteral("₹ 499")));
    // The struck price has no blank after the rupee sign, while the selling price above has one,
    // so the two texts cannot be mistaken for each other.
    EXPECT_TRUE(ts::showsText(window(), QStringLiteral("₹999")));
    EXPECT_TRUE(ts::showsText(window(), QStringLiteral("50% Off")));
    EXPECT_TRUE(ts::showsText(window(), QStringLiteral("Plan the last ninety days")));
    EXPECT_TRUE(ts::showsText(window(), QStringLiteral("Sun, Dec 20, 2026")));
    EXPECT_TRUE(ts::showsText(window(), QStringLiteral("06:00 PM - 07:30 PM")));
    // The bought workshop has no price row, the free one no "FREE".
    EXPECT_FALSE(ts::showsText(window(), QStringLiteral("FREE")));

    server.on("GET", "/api/Workshops/listWorkshops",
              FakeReply::json({{"message", "ok"}, {"status", 200}, {"data", nullptr}}));
    open(new WorkshopScreen(QStringLiteral("Workshops")));
    // A null list with status 200 is an empty result, not an error, and brings up the panel.
    ASSERT_TRUE(ts::waitFor([this] { return window()->findChild<NoData*>() != nullptr; }));

    // On a failed request the screen shows the message from the reply's body.
    server.on("GET", "/api/Workshops/listWorkshops", FakeReply::json({{"message", "Server is down"}}, 500));
    open(new WorkshopScreen(QStringLiteral("Workshops")));
    EXPECT_TRUE(shows(QStringLiteral("Server is down")));
}

// Runs the details page through the combinations of purchase, payment and recurrence. A workshop
// that is neither bought nor for sale offers joining, the same as a bought one, and a recurring
// one that is bought adds the sessions tab and opens on it.
TEST_F(WorkshopScreens, DetailsOfferBuyingJoiningOrTheSessionsByPurchase)
{
    server.on("GET", "/api/Workshops/listWorkshopSessions",
              FakeReply::json({{"message", "ok"},
                               {"status", 200},
                               {"data", tk::Json::array({{{"id", 1},
                                                          {"title", "Session 1: Kinematics"},
                                                          {"start_datetime", "2026-12-16 17:00:00"},
                                                          {"end_datetime", "2026-12-16 17:45:00"},
                                                          {"allow_join", "1"},
                                                          {"status", "Live"}}})}}));
    // The expected tab index is 0 for the description and 1 for the sessions, which in these rows
    // exist only for the last case.
    const struct {
        const char* name;
        WorkShop workshop;
        std::vector<const char*> buttons;
        QStringList tabs;
        int currentTab;
    } cases[] = {
        {"can be bought", workshop("499", "999"), {"Buy Now"}, {"Description"}, 0},
        {"a single meeting bought", workshop("499", "999", "1"), {"Join Session"}, {"Description"}, 0},
        {"not for sale", workshop("499", "999", "0", "0", "0"), {"Join Session"}, {"Description"}, 0},
        {"a recurring workshop bought", workshop("0", "", "1", 1), {"Join Session"}, {"Description", "Sessions"}, 1},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        open(new WorkshopDetailsScreen(testCase.workshop));
        ASSERT_TRUE(shows(QStringLiteral("1hr per session")));
        EXPECT_TRUE(ts::showsText(window(), QStringLiteral("Sun, 20 Dec 2026, 06:00 PM - Sun, 20 Dec 2026, 07:30 PM")));
        auto* tabs = window()->findChild<QTabBar*>();
        QStringList labels;
        // With no tab bar the labels stay empty, so the comparison below reports the failure
        // instead of a null pointer ending the run.
        if (tabs) {
            for (int i = 0; i < tabs->count(); ++i)
                labels.append(tabs->tabText(i));
        }
        EXPECT_EQ(labels, testCase.tabs);
        if (tabs) {
            EXPECT_EQ(tabs->currentIndex(), testCase.currentTab);
        }
        // The button is waited for, since it need not be there as soon as the duration text is.
        for (const char* button : testCase.buttons)
            EXPECT_TRUE(ts::waitFor([&] { return buttonShowing(QString::fromLatin1(button)) != nullptr; })) << button;
        if (testCase.currentTab == 1) {
            // The session's "1" as text does not let it be joined.
            ASSERT_TRUE(shows(QStringLiteral("Session 1: Kinematics")));
            ASSERT_TRUE(ts::clickText(window(), QStringLiteral("Join Session")));
            EXPECT_TRUE(shows(QStringLiteral("You will be able to join once the session starts")));
        }
    }
    // The last case returns early unless the session's title is shown, so at least one request has
    // been made by now. The id is the "71" given by the builder.
    EXPECT_EQ(server.requestsTo(u"/api/Workshops/listWorkshopSessions").front().query,
              (ts::QueryItems{{"workshopId", "71"}}));
}

} // namespace
