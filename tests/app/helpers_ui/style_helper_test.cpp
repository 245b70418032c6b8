/*
 * Checks which screen, card or style StyleHelper picks for a given flavor and theme. Most tests
 * are tables: a selector runs, the recording registry notes the screen id and arguments it asked
 * for, and that request is compared with the expected one. Flavor and theme live in a shared
 * configuration that the tests change, so the fixture resets both after each test. The remaining
 * tests work on real widgets or tasks: the sign-in flow, the tab bar that switches pages, and the
 * PDF buttons.
 */
#include "app/helpers/style_helper.h"

#include "app/config/flavor_config.h"
#include "app/models/courses/all_course_data.h"
#include "app/models/courses/course_record_data.h"
#include "app/models/courses/my_course_data.h"
#include "app/storage/shared_store.h"
#include "tests/app/config/lindmar_config_fixture.h"
#include "tests/app/helpers_ui/recorded_screens.h"
#include "tests/support/run_task.h"
#include "tests/support/uncaught_errors.h"
#include "tests/support/widget_lookup.h"

#include <QPushButton>
#include <QStackedWidget>
#include <QTabBar>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>

namespace {

using Selector = std::function<QWidget*()>;

// The id equals the courseId of folderItem(), so the two describe one course and an item in it.
AllCourseData course()
{
    AllCourseData course;
    course.id = "5";
    return course;
}

// The item's own id, 12, differs from its course id, 5, so a request that mixed them up would not
// match.
CourseRecordData folderItem()
{
    CourseRecordData item;
    item.id = 12;
    item.courseId = "5";
    return item;
}

// Sets the alpha byte to full, so 0x0654B1 becomes 0xFF0654B1. The QVariant wrapping lets the
// result stand in a request's argument list.
QVariant colour(quint32 rgb)
{
    return QVariant::fromValue(tk::Color(0xFF000000 | rgb));
}

// Runs each test with the Lindmar configuration, recording the screens the
// selectors ask for; a test may move the flavor and the theme, which are put
// back afterwards.
class StyleHelperTest : public ::testing::Test {
protected:
    // The destructor runs even when a fatal assertion ends a test early, so the next test does not
    // inherit a changed flavor or theme.
    ~StyleHelperTest() override
    {
        config.flavor = Flavors::lindmar;
        config.theme = Themes::themeEighteen;
    }

    // The number is cast straight to the enum with no range check, so the flavors in the tables
    // below are the enum's underlying values.
    void setFlavor(int position) { config.flavor = static_cast<Flavors>(position); }
    void setTheme(int position) { config.theme = static_cast<Themes>(position); }

    // What `select` asked the registry for; the widget it made goes.
    ScreenRequest requestOf(const Selector& select)
    {
        // Calling the selector is what records the request. The widget is owned here and deleted
        // on return, while the request is handed back by value. Taking it also empties the record,
        // so each call must cause exactly one request and the next case starts from none.
        const std::unique_ptr<QWidget> made(select());
        EXPECT_NE(made, nullptr);
        return screens.takeOnly();
    }

    // A reference to the shared configuration, not a copy: the selectors see what a test sets
    // here.
    FlavorConfig& config = fixture::lindmarConfig();
    fixture::RecordedScreens screens;
};

TEST_F(StyleHelperTest, ThisBuildGetsEveryDefaultScreenAndCard)
{
    // Models travel in a request as QVariants, so the expected arguments are wrapped the same way
    // to compare equal.
    const QVariant item = QVariant::fromValue(folderItem());
    const QVariant folderCourse = QVariant::fromValue(course());
    const QVariant record = QStringLiteral("record");
    struct Case {
        const char* name;
        Selector select;
        ScreenRequest expected;
    };
    // The expected arguments follow the order of the request, which is not always that of the
    // call: the downloads selector takes the kind first and the record second, but its request
    // lists the record first. An absent optional shows up as a null QVariant, as in the first
    // argument of "my course".
    const Case cases[] = {
        {"welcome", [] { return StyleHelper::getCustomWelcomeScreen(); }, {ScreenId::Opening, {}}},
        {"otp",
         [] { return StyleHelper::getOTPRegistrationScreen(QStringLiteral("9876543210")); },
         {ScreenId::OtpSignUp, {QStringLiteral("9876543210")}}},
        // The default card opens its course at the top, whatever the caller asked for.
        {"folder card",
         [] { return StyleHelper::getFolderLevelCourseCard(course(), QStringLiteral("7")); },
         {ScreenId::FolderLevelCourseTile, {folderCourse}}},
        {"sub folder",
         [] { return StyleHelper::getSubFolderContentScreen(folderItem(), course()); },
         {ScreenId::SubFolderContentScreen, {true, QStringLiteral("12"), QStringLiteral("5"), folderCourse}}},
        {"live",
         [&] { return StyleHelper::getLiveUpcommingCard(record, true); },
         {ScreenId::LiveUpcomingCard, {record, true}}},
        {"featured", [&] { return StyleHelper::getFeaturedVideoCard(record); }, {ScreenId::YoutubeCard, {record}}},
        {"downloads",
         [&] { return StyleHelper::getDownloadsCard(QStringLiteral("video"), record); },
         {ScreenId::DownloadTile, {record, QStringLiteral("video")}}},
        {"notification",
         [&] { return StyleHelper::getNotificationCard(record, QString()); },
         {ScreenId::NotificationHistoryTile, {record, QString()}}},
        {"store", [&] { return StyleHelper::getStoreCard(record); }, {ScreenId::StoreCard, {record}}},
        {"payment success", [] { return StyleHelper::getPaymentSuccessScreen(); }, {ScreenId::Home, {}}},
        {"overview",
         [] { return StyleHelper::getCustomCourseOverviewScreen(course()); },
         {ScreenId::FolderLevelCourseOverViewScreen, {folderCourse}}},
        {"my course",
         [] { return StyleHelper::getMyCourseCard(std::nullopt, course(), QStringLiteral("1")); },
         {ScreenId::MyCourseCard, {QVariant(), folderCourse, QStringLiteral("1")}}},
        {"test series",
         [] {
             // The three texts arrive in reverse order, followed by false. They all differ, so a
             // swap of any two fails the comparison.
             return StyleHelper::getTestSeriesCard(QStringLiteral("3"), QStringLiteral("logo"), QStringLiteral("T"));
         },
         {ScreenId::TestSeriesCard, {QStringLiteral("T"), QStringLiteral("logo"), QStringLiteral("3"), false}}},
        {"content",
         [] { return StyleHelper::getFolderCourseContentCard(folderItem(), course(), QStringList{"1"}); },
         {ScreenId::FolderCourseContentTile, {item, folderCourse, QVariant::fromValue(QStringList{"1"})}}},
        {"demo content",
         [] { return StyleHelper::getFolderCourseContentDemoCard(folderItem(), course(), Axis::Horizontal); },
         {ScreenId::FolderCourseContentTile, {item, folderCourse, QVariant()}}},
        {"sub folder content",
         [&] { return StyleHelper::getSubFolderContentCard(folderItem(), course(), record, std::nullopt); },
         {ScreenId::SubFolderContentTile, {item, folderCourse, QVariant()}}},
        {"recorded video",
         [] { return StyleHelper::getRecordedVideoCard(folderItem(), true, false, true, course()); },
         {ScreenId::CourseRecordedVideoCard, {item, true, false, true, folderCourse}}},
        {"chat room",
         [&] { return StyleHelper::getGroupChatRoomCard(course(), record, true); },
         {ScreenId::GroupChatRoomCard, {record, true, folderCourse}}},
        {"quick link", [&] { return StyleHelper::getQuickLinksCard(record); }, {ScreenId::QuickLinkCard, {record}}},
    };
    for (const Case& test : cases) {
        // Names the case in a failure message, since the selectors themselves cannot be printed.
        SCOPED_TRACE(test.name);
        EXPECT_EQ(requestOf(test.select), test.expected);
    }

    // These two give no widget in this configuration, so they cannot go through requestOf(), which
    // expects both a widget and a request.
    EXPECT_EQ(StyleHelper::getLeadingCustomWidgetForFolderCourses(), nullptr);
    EXPECT_EQ(StyleHelper::getVideoDisclaimerScreen(), nullptr);
    // The loop took each request it caused, so an entry left here could come only from the two
    // calls above.
    EXPECT_TRUE(screens.requests().isEmpty());
}

TEST_F(StyleHelperTest, ThisBuildGetsEveryDefaultStyle)
{
    EXPECT_EQ(StyleHelper::mainHeadingStyle(),
              (TextStyle{.color = tk::Color(0xFF000000), .fontSize = 22, .fontWeight = 500}));
    // Comparing addresses shows that both calls return a reference to one object, not a style
    // built anew each time.
    EXPECT_EQ(&StyleHelper::mainHeadingStyle(), &StyleHelper::mainHeadingStyle());
    EXPECT_EQ(StyleHelper::primaryButtonStyle(),
              (ButtonStyle{.backgroundColor = tk::Color(0xFFFA6F2C), .cornerRadius = 8}));
    // Shares its colour with the primary button but has a corner radius of 6 instead of 8, and an
    // elevation of 5.
    EXPECT_EQ(StyleHelper::loginButtonStyle(),
              (ButtonStyle{.backgroundColor = tk::Color(0xFFFA6F2C), .cornerRadius = 6, .elevation = 5}));
    // No value at all, as opposed to a ButtonStyle whose fields are at their defaults.
    EXPECT_EQ(StyleHelper::enhanceButtonStyle(), std::nullopt);
    EXPECT_EQ(StyleHelper::overAllPadding(), (EdgeInsets{.left = 15, .top = 5, .right = 15, .bottom = 5}));
}

TEST_F(StyleHelperTest, OtherFlavorsGetTheirOwnScreensAndCards)
{
    const QVariant folderCourse = QVariant::fromValue(course());
    const QVariant record = QStringLiteral("record");
    const QVariant white = colour(0xFFFFFF);
    const QVariant black = colour(0x000000);
    struct Case {
        int flavor;
        Selector select;
        ScreenRequest expected;
    };
    // Selectors used by several flavors are named once, so those rows differ only in flavor and
    // expected request.
    const Selector welcome = [] { return StyleHelper::getCustomWelcomeScreen(); };
    // Passes "7" as the default test does. There the request drops it; flavors 443 and 418 below
    // expect it as a second argument.
    const Selector folderCard = [] { return StyleHelper::getFolderLevelCourseCard(course(), QStringLiteral("7")); };
    // Passes false where the default test passes true, so between them the tests show that the
    // flag is forwarded and not fixed.
    const Selector live = [&] { return StyleHelper::getLiveUpcommingCard(record, false); };
    // Flavor 0 has no welcome screen of its own and falls back to Opening. Flavors 5, 320 and 461
    // share one screen id and differ in the colours handed to it: one for 5, three each for 320
    // and 461. Comparing whole requests, not just ids, is what tells these rows apart.
    const Case cases[] = {
        {0, welcome, {ScreenId::Opening, {}}},
        {247, welcome, {ScreenId::WendlecrowWelcomeScreen, {}}},
        {312, welcome, {ScreenId::QuillomarStyleOpening, {black}}},
        {398, welcome, {ScreenId::HobvarinLoginOnboarding, {}}},
        {5, welcome, {ScreenId::MirrowbyStyleOpening, {white}}},
        {320, welcome, {ScreenId::MirrowbyStyleOpening, {colour(0x0654B1), colour(0xAEAEAE), white}}},
        {461, welcome, {ScreenId::MirrowbyStyleOpening, {white, colour(0x81B4AE), black}}},
        {268,
         [] { return StyleHelper::getOTPRegistrationScreen(QStringLiteral("a@b.c")); },
         {ScreenId::VarnokelOtpSignUpRegistration, {QStringLiteral("a@b.c")}}},
        {443, folderCard, {ScreenId::HobvarinFolderLevelCourseTile, {folderCourse, QStringLiteral("7")}}},
        {418, folderCard, {ScreenId::OrlenbyFolderLevelCourseTile, {folderCourse, QStringLiteral("7")}}},
        {398,
         [] { return StyleHelper::getSubFolderContentScreen(folderItem(), course()); },
         {ScreenId::HobvarinSubFolderContentScreen, {QVariant::fromValue(folderItem()), folderCourse}}},
        {247, live, {ScreenId::LiveUpcomingCardNew, {record, false}}},
        {349, live, {ScreenId::CaddowmereLiveUpcomingCard, {record, false}}},
        {418, live, {ScreenId::OrlenbyLiveUpcomingCard, {record, false}}},
        {418, [&] { return StyleHelper::getFeaturedVideoCard(record); }, {ScreenId::OrlenbyYoutubeCard, {record}}},
        {418,
         [&] { return StyleHelper::getDownloadsCard(QStringLiteral("pdf"), record); },
         {ScreenId::OrlenbyDownloadsCard, {record, QStringLiteral("pdf")}}},
        {418,
         [&] { return StyleHelper::getNotificationCard(record, QStringLiteral("Asha")); },
         {ScreenId::OrlenbyNotificationHistoryTile, {record, QStringLiteral("Asha")}}},
        {418, [&] { return StyleHelper::getStoreCard(record); }, {ScreenId::OrlenbyStoreCard, {record}}},
        {247,
         [] { return StyleHelper::getLeadingCustomWidgetForFolderCourses(); },
         {ScreenId::ConnectYouTubeWidget, {QStringLiteral("2"), QStringLiteral("2")}}},
        {247, [] { return StyleHelper::getVideoDisclaimerScreen(); }, {ScreenId::WendlecrowVideoDisclaimerScreen, {}}},
        {247,
         [] { return StyleHelper::getPaymentSuccessScreen(); },
         {ScreenId::WendlecrowPostPaymentCongratulationsScreen, {}}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(testing::Message() << "flavor " << test.flavor << ", "
                                        << screenName(test.expected.id).toStdString());
        // Each case sets its own flavor before selecting, so the rows do not depend on their
        // order.
        setFlavor(test.flavor);
        EXPECT_EQ(requestOf(test.select), test.expected);
    }
}

TEST_F(StyleHelperTest, OtherThemesGetTheirOwnLoginButtonAndCourseOverview)
{
    const tk::Color primary(0xFFFA6F2C);
    const tk::Color white(0xFFFFFFFF);
    struct Case {
        int theme;
        ButtonStyle login;
    };
    // Fields a row does not name keep their default values, and the whole style is compared. Theme
    // 24 therefore also checks that there is no border and no special label weight, while theme 66
    // differs from it just by a weight of 700. Theme 0 gets the same style as the default test
    // expects.
    const Case cases[] = {
        {0, {.backgroundColor = primary, .cornerRadius = 6, .elevation = 5}},
        {14, {.backgroundColor = primary, .cornerRadius = 12, .border = BorderSide{.color = white, .width = 1}}},
        {80, {.backgroundColor = primary, .cornerRadius = 12, .border = BorderSide{.color = white, .width = 1}}},
        {24, {.backgroundColor = white, .cornerRadius = 25}},
        {66, {.backgroundColor = white, .cornerRadius = 25, .labelWeight = 700}},
        {81, {.backgroundColor = tk::Color(0xFFFF7500), .cornerRadius = 25}},
        {82, {.backgroundColor = tk::Color(0xFFEDEAE2), .cornerRadius = 25, .elevation = 4}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.theme);
        setTheme(test.theme);
        EXPECT_EQ(StyleHelper::loginButtonStyle(), test.login);
    }

    // The flavor is still the one the fixture started with, so the different overview screen comes
    // from the theme alone. The loop above left theme 82 set, which this replaces.
    setTheme(22);
    EXPECT_EQ(requestOf([] { return StyleHelper::getCustomCourseOverviewScreen(course()); }),
              (ScreenRequest{ScreenId::HobvarinFolderCourseOverview, {QVariant::fromValue(course())}}));
}

TEST_F(StyleHelperTest, SignInLeadsOnOnceTheSettingsPrefetchHasFailed)
{
    // The API root is a closed loopback port: every request fails.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // Points the store at a file in a new temporary directory, so the sign-in flow starts without
    // stored preferences.
    SharedStore::useFileForTesting(dir.filePath(QStringLiteral("preferences.sqlite")));
    // The first pair spells out its type and the second braced list takes the same one. Flavor 167
    // goes on to Home, while 247 is led to a disclaimer screen first.
    for (const auto& [flavor, screen] :
         {std::pair{167, ScreenId::Home}, {247, ScreenId::WendlecrowLoginDisclaimerScreen}}) {
        SCOPED_TRACE(flavor);
        setFlavor(flavor);
        // Runs the flow to its end and owns the screen it gives, so the widget is gone before the
        // next flavor is tried.
        const std::unique_ptr<QWidget> next(ts::runTask(StyleHelper::handlePostAuthenticationFlow()));
        EXPECT_EQ(screens.takeOnly(), (ScreenRequest{screen, {}}));
    }
    // Closed while the directory still exists: QTemporaryDir deletes it, with the file inside,
    // when the test returns.
    SharedStore::closeForTesting();
}

TEST_F(StyleHelperTest, TheFolderCourseTabBarSwitchesThePages)
{
    // The two themes get different kinds of bar. Theme 22 gives a QTabBar; for 17 the test needs
    // just a clickable text for each label.
    for (const int theme : {17, 22}) {
        SCOPED_TRACE(theme);
        setTheme(theme);
        // Declared before the bar, which is given its address, so the pages are destroyed after
        // the bar.
        QStackedWidget pages;
        // A QStackedWidget makes the first widget added its current page, so the index starts at 0
        // and reaching 1 proves a switch.
        pages.addWidget(new QWidget);
        pages.addWidget(new QWidget);
        const std::unique_ptr<QWidget> bar(
            StyleHelper::getFolderCourseTabBar(&pages, {QStringLiteral("Videos"), QStringLiteral("Notes")}));
        bar->show();

        if (theme == 22) {
            // The bar must itself be the QTabBar, not a widget that holds one. The assertion
            // guards the call below against a null pointer.
            auto* tabs = qobject_cast<QTabBar*>(bar.get());
            ASSERT_NE(tabs, nullptr);
            tabs->setCurrentIndex(1);
        } else {
            EXPECT_TRUE(ts::clickText(bar.get(), QStringLiteral("Notes")));
        }
        EXPECT_EQ(pages.currentIndex(), 1);
    }
    // Without pages to switch, the call throws std::logic_error instead of giving a bar.
    EXPECT_THROW((void)StyleHelper::getFolderCourseTabBar(nullptr, {}), std::logic_error);
}

TEST_F(StyleHelperTest, APdfButtonRunsItsActionAndIsDisabledWithoutOne)
{
    // Counts the runs, so an action run twice by one click would fail as well as one not run.
    int presses = 0;
    const std::unique_ptr<QWidget> button(StyleHelper::primaryPDFButton([&presses] { ++presses; }));
    button->show();
    EXPECT_TRUE(ts::clickText(button.get(), QStringLiteral("View PDF")));
    EXPECT_EQ(presses, 1);

    // Called without an action, the button keeps its label but is disabled.
    const std::unique_ptr<QWidget> inert(StyleHelper::primaryPDFButton2());
    EXPECT_TRUE(ts::textsOf(inert.get()).contains(QStringLiteral("View PDF 2")));
    EXPECT_FALSE(inert->isEnabled());

    // Collects errors that reach no handler. It has to exist before the click, since the action
    // throws while the click is being handled.
    ts::UncaughtErrors errors;
    const std::unique_ptr<QWidget> failing(
        StyleHelper::primaryPDFButton([] { throw std::runtime_error("the PDF could not be opened"); }));
    failing->show();
    EXPECT_TRUE(ts::clickText(failing.get(), QStringLiteral("View PDF")));
    // The whole list is compared, so the error has to be reported once, with its own text, and no
    // other error beside it.
    EXPECT_EQ(errors.messages(), std::vector<std::string>{"the PDF could not be opened"});
}

} // namespace
