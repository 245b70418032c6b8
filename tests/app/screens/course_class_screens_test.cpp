// A course's overview, class cards and class lists on the offscreen
// platform, against the loopback fake and recording openers: the price
// rules, the plan cards, the live page's tab, the past classes' paging, the
// recorded rows, the timetable, the cards' locks and PDF taps, and the
// description's rich text.

#include "app/helpers/cipher_error.h"
#include "app/models/courses/course_text.h"
#include "app/models/courses/plan_data.h"
#include "app/models/home/featured_class_data.h"
#include "app/screens/course_classes/course_live_upcoming.h"
#include "app/screens/course_classes/course_recorded.h"
#include "app/screens/course_classes/live_upcoming.h"
#include "app/screens/course_classes/previous_live_upcomming.h"
#include "app/screens/course_classes/video_timetable.h"
#include "app/screens/daily_quiz/daily_quiz_card.h"
#include "app/screens/folder_courses/course_overview_price.h"
#include "app/ui/class_cards/class_card_openers.h"
#include "app/ui/class_cards/course_recorded_pdf_card.h"
#include "app/ui/class_cards/course_recorded_video_card.h"
#include "app/ui/class_cards/live_upcoming_card.h"
#include "app/ui/class_cards/live_upcoming_card_new.h"
#include "app/ui/class_cards/orlenby_live_upcoming_card.h"
#include "app/ui/course_html_text.h"
#include "app/ui/pdf_option_bottom_sheet.h"
#include "platform/os/url_opener.h"
#include "tests/app/models/courses/course_samples.h"
#include "tests/app/screens/app_root_fixture.h"

#include <QAbstractButton>
#include <QScrollBar>
#include <QTest>

#include <utility>

#include <vector>

namespace {

using ts::FakeReply;

tk::Json classJson(const std::string& id, tk::Json extra = tk::Json::object())
{
    tk::Json item = {{"id", id},
                     {"Title", "Class " + id},
                     {"course_id", "12"},
                     {"date_and_time", "20 Dec 2026 06:00 PM"},
                     {"livestream_links", tk::Json::array()},
                     {"low_latency_enabled", false},
                     {"download_links", tk::Json::array()},
                     {"links", tk::Json::array()},
                     {"encrypted_links", tk::Json::array()}};
    if (extra.is_object())
        item.update(extra);
    return item;
}

CourseLiveData liveClass(tk::Json extra)
{
    return CourseLiveData::fromJson(classJson("5", std::move(extra)));
}

CourseRecordData recordItem(const std::string& id, tk::Json extra = tk::Json::object())
{
    return CourseRecordData::fromJson(classJson(id, std::move(extra)));
}

AllCourseData courseOf(tk::Json fields)
{
    tk::Json course = {{"id", "12"}, {"course_name", "Batch"}, {"type", "COURSE"}};
    if (fields.is_object())
        course.update(fields);
    return AllCourseData::fromJson(course);
}

tk::Json classListReply(tk::Json items)
{
    const std::size_t total = items.size();
    return {{"status", 200}, {"msg", ""}, {"message", "ok"}, {"total", total}, {"data", std::move(items)}};
}

class CourseClassScreens : public fixture::AppRootTest {
protected:
    void SetUp() override
    {
        AppRootTest::SetUp();
        m_kept = ClassCardOpeners::shared();
        ClassCardOpeners& o = ClassCardOpeners::shared();
        o.liveClass = [this](const QWidget*, const CourseLiveData& c, bool folder) {
            opened.append(QStringLiteral("live %1 %2").arg(courseText(c.id)).arg(folder));
        };
        o.recordedVideo = [this](const QWidget*, const CourseRecordData& item, const AllCourseData&, bool) {
            opened.append("video " + courseText(item.id));
        };
        o.test = [this](const QWidget*, bool, QString id, QString) { opened.append("test " + id); };
        o.quiz = [this](const QWidget*, QString id, QString) { opened.append("quiz " + id); };
        o.youtube = [this](const QWidget*, QString link, QString) { opened.append("youtube " + link); };
        o.pdf = [this](const QWidget*, const PdfToOpen& pdf) {
            opened.append("pdf " + pdf.link + ' ' + pdf.summaryLink.value_or(QStringLiteral("-")) + ' ' +
                          (pdf.course ? QStringLiteral("course") : pdf.groupType));
        };
        o.message = [this](const QWidget*, QString text) { opened.append("message " + text); };
    }
    void TearDown() override
    {
        ClassCardOpeners::shared() = m_kept;
        os::setUrlOpenerForTesting({});
        AppRootTest::TearDown();
    }

    void open(QWidget* page, int height = 900)
    {
        start(new QWidget);
        window()->resize(420, height);
        (void)m_navigator->push(tk::pageRoute(page));
        QCoreApplication::processEvents();
    }

    static void tap(QWidget* widget)
    {
        ASSERT_TRUE(widget);
        QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
    }

    template<typename W = QWidget>
    W* named(const QString& name) const
    {
        W* found = nullptr;
        (void)ts::waitFor([&] {
            for (W* w : window()->findChildren<W*>(name))
                if (w->isVisible())
                    found = w;
            return found != nullptr;
        });
        return found;
    }

    QStringList opened;

private:
    ClassCardOpeners m_kept;
};

TEST_F(CourseClassScreens, OverviewPricesFollowBothDiscountRulesAndTheShownPriceFallback)
{
    struct Case {
        const char* name;
        tk::Json course;
        bool shown;
        QString price;
        std::optional<QString> strike;
        std::optional<QString> discount;
    };
    const std::vector<Case> cases = {
        {"price without GST",
         {{"price_without_gst", "847.46"}, {"price", "999"}, {"mrp", "1000"}},
         true,
         "₹847.46",
         "₹1000",
         "15.25 % OFF"},
        {"-1 falls back to the price",
         {{"price_without_gst", "-1"}, {"price", "750"}, {"mrp", "1000"}},
         true,
         "₹750",
         "₹1000",
         "25.00 % OFF"},
        {"no MRP", {{"price", "750"}}, true, "₹750", std::nullopt, std::nullopt},
        {"MRP below the price", {{"price", "750"}, {"mrp", "500"}}, true, "₹750", std::nullopt, std::nullopt},
        {"a free course", {{"price", "-10"}, {"mrp", "1000"}}, false, "₹-10", std::nullopt, std::nullopt},
        {"a price that is no number", {{"price", "soon"}, {"mrp", "1000"}}, false, "₹soon", std::nullopt, std::nullopt},
        {"no price at all", tk::Json::object(), false, "₹0", std::nullopt, std::nullopt},
        {"another currency", {{"price", "40"}, {"currency", "USD"}}, true, "USD 40", std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const CourseOverviewPrice price = CourseOverviewPrice::of(courseOf(c.course));
        EXPECT_EQ(price.shown, c.shown);
        EXPECT_EQ(price.priceText, c.price);
        EXPECT_EQ(price.strikeText, c.strike);
        EXPECT_EQ(price.discountText, c.discount);
    }
}

TEST_F(CourseClassScreens, TheHobvarinBarAndPlanCardsFollowThePricingPlans)
{
    const auto plan = [](const char* price, const char* mrp) {
        return tk::Json{{"id", "1"}, {"price", price}, {"mrp", mrp}, {"validity", "6"}, {"validity_type", "month"}};
    };
    const AllCourseData four =
        courseOf({{"pricing_plans", {plan("499", "999"), plan("700", "700"), plan("900", "1000"), plan("1", "2")}}});
    const QList<PlanData> plans = PlanData::getPlans(four);
    ASSERT_EQ(plans.size(), 3);
    EXPECT_EQ((QStringList{plans[0].name, plans[1].name, plans[2].name}), (QStringList{"Basic", "Pro", "Pro Max"}));
    EXPECT_EQ(plans[0].features.size(), 8);
    EXPECT_EQ(plans[2].features.size(), 12);
    EXPECT_EQ(plans[2].features.back(), u"Doubt Ai");
    EXPECT_EQ(PlanData::getPlans(courseOf({{"pricing_plans", {plan("1", "2")}}})).size(), 1);
    EXPECT_TRUE(PlanData::getPlans(courseOf({})).isEmpty());

    struct Case {
        const char* name;
        tk::Json course;
        std::optional<int> plan;
        bool shown;
        QString price;
        std::optional<QString> strike;
        std::optional<QString> discount;
    };
    const std::vector<Case> cases = {
        {"a plan with a discount", four.toJson(), 0, true, "₹499", "₹999", "50% OFF"},
        {"a plan at its MRP", four.toJson(), 1, true, "₹700", std::nullopt, std::nullopt},
        {"the course's own, halves up",
         {{"price", "875"}, {"mrp", "1000"}},
         std::nullopt,
         true,
         "₹875",
         "₹1000",
         "13% OFF"},
        {"no price: still on sale", {{"mrp", "1000"}}, std::nullopt, true, "₹", "₹1000", "100% OFF"},
        {"a price that is no number",
         {{"price", "soon"}, {"mrp", "1000"}},
         std::nullopt,
         false,
         "₹soon",
         "₹1000",
         std::nullopt},
        {"a free course", {{"price", "-10"}}, std::nullopt, false, "₹-10", std::nullopt, std::nullopt},
        {"bought", {{"price", "875"}, {"is_paid", "1"}}, std::nullopt, false, "₹875", std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const AllCourseData course = courseOf(c.course);
        const std::optional<PlanData> chosen =
            c.plan ? std::optional(PlanData::getPlans(course).at(*c.plan)) : std::nullopt;
        const CourseOverviewPrice price = CourseOverviewPrice::hobvarin(course, chosen);
        EXPECT_EQ(price.shown, c.shown);
        EXPECT_EQ(price.priceText, c.price);
        EXPECT_EQ(price.strikeText, c.strike);
        EXPECT_EQ(price.discountText, c.discount);
    }
}

TEST_F(CourseClassScreens, TheLivePageOpensOnThePastClassesOnlyWhenNothingIsLiveOrToCome)
{
    const tk::Json none = tk::Json::array();
    const tk::Json one = tk::Json::array({classJson("5")});
    const QList<CourseRecordData> past{recordItem("7")};
    struct Case {
        const char* name;
        tk::Json live;
        tk::Json upcoming;
        QList<CourseRecordData> past;
        std::optional<int> tab;
    };
    const std::vector<Case> cases = {
        {"past only", none, none, past, 1},
        {"live and past", one, none, past, 0},
        {"upcoming and past", none, one, past, 0},
        {"upcoming only: no tabs", none, one, {}, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const CourseLiveUpcomingData data =
            CourseLiveUpcomingData::fromJson({{"live", c.live}, {"upcoming", c.upcoming}});
        EXPECT_EQ(CourseLiveUpcoming::firstTab(data, c.past), c.tab);
    }
    // Drawn: the tabbed page with the past classes.
    server.on("GET", "/api/get/get_previous_live_videos",
              FakeReply::json(classListReply(tk::Json::array({classJson("7")}))));
    open(new CourseLiveUpcoming(
        {.courseId = QStringLiteral("12"),
         .isFolderCourse = true,
         .liveUpcomingData = CourseLiveUpcomingData::fromJson({{"live", one}, {"upcoming", none}}),
         .course = courseOf({})}));
    ASSERT_TRUE(ts::waitFor([&] { return window()->findChild<PreviousLiveUpcomming*>() != nullptr; }));
    EXPECT_TRUE(shows(QStringLiteral("Class 5")));
    // Without prefetched classes a failed load shows its failure.
    server.on("GET", "/api/get/live_upcoming_course_classv2", FakeReply::json({{"message", "Live is down"}}, 500));
    open(new CourseLiveUpcoming({.courseId = QStringLiteral("12"), .course = courseOf({})}));
    EXPECT_TRUE(shows(QStringLiteral("Live is down")));
}

TEST_F(CourseClassScreens, PastClassesPageByTheirCountAndAFailedPageIsAskedAgain)
{
    tk::Json page = tk::Json::array();
    for (int i = 0; i < 20; ++i)
        page.push_back(classJson(std::to_string(100 + i), {{"material_type", "VIDEO"}}));
    bool fail = true;
    server.on("GET", "/api/get/get_previous_live_videos", [&](const ts::RecordedRequest&) {
        if (std::exchange(fail, false))
            return FakeReply::json({{"message", "Busy"}}, 503);
        return FakeReply::json(classListReply(page));
    });
    QList<CourseRecordData> first;
    for (const tk::Json& item : page)
        first.append(CourseRecordData::fromJson(item));
    auto* past = new PreviousLiveUpcomming({.courseId = QStringLiteral("12"), .firstPage = first});
    open(past, 600);
    ASSERT_TRUE(ts::waitFor([&] { return past->list() != nullptr; }));
    const auto scrollToEnd = [&] {
        QScrollBar* bar = past->list()->verticalScrollBar();
        bar->setValue(bar->maximum() - 1);
        bar->setValue(bar->maximum());
    };
    const auto starts = [this] {
        QStringList sent;
        for (const ts::RecordedRequest& request : server.requestsTo(u"/api/get/get_previous_live_videos"))
            sent.append(request.queryValue(u"start").value_or(QString()));
        return sent;
    };
    scrollToEnd();
    ASSERT_TRUE(ts::waitFor([&] { return starts().size() == 1 && !past->isLoading(); }));
    scrollToEnd();
    ASSERT_TRUE(ts::waitFor([&] { return past->classes().size() == 40; }));
    scrollToEnd();
    ASSERT_TRUE(ts::waitFor([&] { return starts().size() == 3; }));
    EXPECT_EQ(starts(), (QStringList{"20", "20", "40"}));
    const ts::RecordedRequest asked = server.requestsTo(u"/api/get/get_previous_live_videos").front();
    EXPECT_EQ(asked.queryValue(u"course_id"), QStringLiteral("12"));
    EXPECT_EQ(asked.queryValue(u"folder_wise_course"), QStringLiteral("0"));
}

TEST_F(CourseClassScreens, RecordedRowsFollowTheExactMaterialType)
{
    server.on("GET", "/api/get/livecourseclassbycoursesubtopconceptapiv3",
              FakeReply::json(classListReply(
                  tk::Json::array({classJson("1", {{"material_type", "PDF"}, {"Title", "Notes"}}),
                                   classJson("2", {{"material_type", "VIDEO"}, {"Title", "Lecture"}}),
                                   classJson("3", {{"material_type", "QUIZ"}, {"quiz_title_id", "77"}}),
                                   classJson("4", {{"material_type", "pdf"}, {"Title", "Lower-case pdf"}}),
                                   classJson("5", {{"material_type", "Video"}, {"Title", "Mixed-case video"}})}))));
    open(new CourseRecorded({.courseId = QStringLiteral("12"),
                             .subjectId = QStringLiteral("3"),
                             .topicId = QStringLiteral("9"),
                             .course = courseOf({}),
                             .title = QStringLiteral("Kinematics")}));
    ASSERT_TRUE(shows(QStringLiteral("Mixed-case video")));
    EXPECT_EQ(window()->findChildren<CourseRecordedPDFCard*>().size(), 1);
    EXPECT_EQ(window()->findChildren<CourseRecordedVideoCard*>().size(), 1);
    EXPECT_EQ(window()->findChildren<DailyQuizCard*>().size(), 1);
    EXPECT_TRUE(ts::showsText(window(), QStringLiteral("Lower-case pdf")));
    EXPECT_TRUE(ts::showsText(window(), QStringLiteral("Kinematics")));
    EXPECT_EQ(server.requestsTo(u"/api/get/livecourseclassbycoursesubtopconceptapiv3").front().query,
              (ts::QueryItems{{"courseid", "12"}, {"subjectid", "3"}, {"topicid", "9"}, {"start", "-1"}}));

    server.on("GET", "/api/get/livecourseclassbycoursesubtopconceptapiv3",
              FakeReply::json({{"message", "Recorded is down"}}, 500));
    open(new CourseRecorded({.courseId = QStringLiteral("12"), .course = courseOf({})}));
    EXPECT_TRUE(shows(QStringLiteral("Recorded is down")));
}

TEST_F(CourseClassScreens, TheTimetableDrawsLiveClassesByTheirStatus)
{
    server.on("GET", "/api/get/purchasedlivecourseclassbytypev2",
              FakeReply::json({{"status", 200},
                               {"msg", "ok"},
                               {"message", "ok"},
                               {"data", tk::Json::array({classJson("1", {{"live_status", "1"}, {"is_purchased", "1"}}),
                                                         classJson("2", {{"live_status", "2"}})})}}));
    open(new VideoTimetable(QStringLiteral("Timetable")));
    ASSERT_TRUE(shows(QStringLiteral("Live at 20 Dec 2026 06:00 PM")));
    const QList<LiveUpcomingCard*> cards = window()->findChildren<LiveUpcomingCard*>();
    ASSERT_EQ(cards.size(), 2);
    EXPECT_TRUE(cards[0]->isLive());
    EXPECT_FALSE(cards[1]->isLive());
    EXPECT_TRUE(ts::showsText(window(), QStringLiteral("Timetable")));
}

TEST_F(CourseClassScreens, LiveCardsLockAndOpenTheirPdfsPerDesign)
{
    const QString plain = QStringLiteral("https://cdn.example/notes.pdf");
    const QString link = samples::enciphered(plain);
    struct Case {
        const char* name;
        tk::Json fields;
        bool locked;
        QStringList afterTap;
    };
    const std::vector<Case> cases = {
        {"free but not bought: open, yet the icon only says so",
         {{"is_purchased", "0"}, {"free_flag", "1"}, {"pdf_link", link}},
         false,
         {"message Purchase the course to view this content"}},
        {"no purchase flag: the sheet opens, its actions do nothing", {{"pdf_link", link}}, true, {}},
        {"bought, second PDF only",
         {{"is_purchased", "1"}, {"pdf_link2", link}, {"pdf2_summary_link", "s2"}},
         false,
         {"pdf " + plain + " s2 12"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        opened.clear();
        auto* card = new LiveUpcomingCard(liveClass(c.fields), true);
        open(card);
        EXPECT_EQ(card->isLocked(), c.locked);
        EXPECT_EQ(card->findChild<QWidget*>(QStringLiteral("classLock")) != nullptr, c.locked);
        tap(card->findChild<QWidget*>(QStringLiteral("viewPdf")));
        QCoreApplication::processEvents();
        if (auto* sheet = window()->findChild<PdfOptionBottomSheet*>()) {
            EXPECT_EQ(sheet->findChild<QWidget*>(QStringLiteral("firstPdf")) != nullptr, c.fields.contains("pdf_link"));
            QWidget* option = sheet->findChild<QWidget*>(c.fields.contains("pdf_link") ? QStringLiteral("firstPdf")
                                                                                       : QStringLiteral("secondPdf"));
            tap(option);
            QCoreApplication::processEvents();
        }
        EXPECT_EQ(opened, c.afterTap);
    }

    // The client design opens its PDF directly, and not while locked.
    opened.clear();
    auto* newCard = new LiveUpcomingCardNew(liveClass({{"is_purchased", "1"}, {"pdf_link", link}}), true);
    open(newCard);
    ASSERT_TRUE(ts::clickText(newCard, QStringLiteral("View PDF")));
    EXPECT_EQ(opened, QStringList{"pdf " + plain + "  12"}) << "with its (empty) summary link";
    opened.clear();
    auto* lockedNew = new LiveUpcomingCardNew(liveClass({{"pdf_link", link}}), true);
    open(lockedNew);
    (void)ts::clickText(lockedNew, QStringLiteral("View PDF"));
    EXPECT_TRUE(opened.isEmpty());

    // Orlenby's card is the watch button while live and inert before.
    opened.clear();
    auto* upcoming = new OrlenbyLiveUpcomingCard(liveClass({{"folder_wise_course", "1"}}), false);
    open(upcoming);
    tap(upcoming->findChild<QWidget*>(QStringLiteral("orlenbyLiveCard")));
    auto* live = new OrlenbyLiveUpcomingCard(liveClass({{"folder_wise_course", "1"}}), true);
    open(live);
    tap(live->findChild<QWidget*>(QStringLiteral("orlenbyLiveCard")));
    EXPECT_EQ(opened, QStringList{"live 5 1"});
}

TEST_F(CourseClassScreens, RecordedCardsLockTheirButtonsAndAnUndecipherablePdfOpensNothing)
{
    // Locked: "Watch " and a tap elsewhere say why; a test id of "-1" and an
    // empty quiz id leave "Watch " alone.
    auto* locked = new CourseRecordedVideoCard(
        {.item = recordItem("8", {{"test_title_id", "-1"}, {"quiz_title_id", ""}}), .course = courseOf({})});
    open(locked);
    EXPECT_FALSE(ts::showsText(locked, QStringLiteral("Attempt test")));
    EXPECT_FALSE(ts::showsText(locked, QStringLiteral("Attempt quiz")));
    ASSERT_TRUE(ts::clickText(locked, QStringLiteral("Watch ")));
    tap(locked->findChild<QWidget*>(QStringLiteral("recordedVideoCard")));
    EXPECT_EQ(opened, QStringList(2, QStringLiteral("message You have to purchase the course to view this video")));
    opened.clear();
    auto* lockedTest =
        new CourseRecordedVideoCard({.item = recordItem("10", {{"test_title_id", "31"}}), .course = courseOf({})});
    open(lockedTest);
    ASSERT_TRUE(ts::clickText(lockedTest, QStringLiteral("Attempt test")));
    EXPECT_EQ(opened, QStringList{"message You have to purchase the course to view this video"});

    opened.clear();
    auto* free =
        new CourseRecordedVideoCard({.item = recordItem("9", {{"test_title_id", "31"}, {"quiz_title_id", "41"}}),
                                     .course = courseOf({}),
                                     .isFree = true});
    open(free);
    ASSERT_TRUE(ts::clickText(free, QStringLiteral("Watch ")));
    ASSERT_TRUE(ts::clickText(free, QStringLiteral("Attempt test")));
    ASSERT_TRUE(ts::clickText(free, QStringLiteral("Attempt quiz")));
    EXPECT_EQ(opened, (QStringList{"video 9", "test 31", "quiz 41"}));

    // PDF cards: the link deciphers only on the tap; a bad one says why.
    struct Case {
        const char* name;
        tk::Json fields;
        bool purchased;
        bool available;
        QString said;
    };
    const std::vector<Case> cases = {
        {"locked",
         {{"pdf_link", samples::enciphered("https://a.example/x.pdf")}},
         false,
         true,
         "message You have to purchase the course to view this pdf"},
        {"a link that does not decipher", {{"pdf_link", "not-enciphered"}}, true, true, QString()},
        {"a time that is no number is open", {{"pdf_link", "x"}, {"strtotime", "soon"}}, true, true, QString()},
        {"not yet open", {{"pdf_link", "x"}, {"strtotime", 4102444800LL}}, true, false, QString()},
        {"no date: open whatever the time",
         {{"date_and_time", ""}, {"strtotime", 4102444800LL}},
         true,
         true,
         QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        opened.clear();
        auto* card = new CourseRecordedPDFCard({.item = recordItem("3", c.fields), .isPurchased = c.purchased});
        open(card);
        EXPECT_EQ(card->isAvailable(), c.available);
        EXPECT_EQ(ts::showsText(card, QStringLiteral("Accessible on : 20 Dec 2026 06:00 PM")), !c.available);
        QWidget* icon = card->findChild<QWidget*>(QStringLiteral("viewPdf"));
        EXPECT_EQ(icon != nullptr, c.available && c.fields.contains("pdf_link"));
        if (!icon)
            continue;
        tap(icon);
        if (!c.said.isEmpty()) {
            EXPECT_EQ(opened, QStringList{c.said});
            continue;
        }
        if (c.fields["pdf_link"] != "not-enciphered")
            continue;
        tap(named(QStringLiteral("firstPdf")));
        QCoreApplication::processEvents();
        ASSERT_EQ(opened.size(), 1);
        EXPECT_TRUE(opened.front().startsWith(u"message ")) << opened.front().toStdString();
    }
}

TEST_F(CourseClassScreens, ADescriptionRunsLoadsAndOpensNothingButAllowedLinks)
{
    QList<QUrl> leaving;
    os::setUrlOpenerForTesting([&leaving](const QUrl& url) {
        leaving.append(url);
        return true;
    });
    auto* text = new CourseHtmlText(QStringLiteral(
        "<p>Batch</p><script>document.write('ran')</script><iframe src=\"https://frame.example/\"></iframe>"
        "<img src=\"https://cdn.example/p.png\"><img src=\"file:///etc/hosts\">"
        "<a href=\"file:///etc/passwd\">local</a> <a href=\"https://ok.example/\">site</a>"));
    open(text);
    EXPECT_FALSE(text->toPlainText().contains(u"ran"));
    EXPECT_GE(text->resourcesRefused(), 2) << "each picture was asked for and refused";
    Q_EMIT text->anchorClicked(QUrl(QStringLiteral("file:///etc/passwd")));
    Q_EMIT text->anchorClicked(QUrl(QStringLiteral("https://ok.example/")));
    EXPECT_EQ(leaving, QList<QUrl>{QUrl(QStringLiteral("https://ok.example/"))});
    EXPECT_TRUE(ts::waitFor([this] { return snackBarText().startsWith(u"Could not open file:"); }));
}

} // namespace
