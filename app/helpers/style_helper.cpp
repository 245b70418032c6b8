/*
 * Turns the configured flavor and theme into the widget or style value that a client build shows.
 * Functions with variants take a position, scan a small table or compare it with one constant, and
 * use a default when nothing matches. The chosen screen then goes to make() with a list of
 * arguments, and make() hands both to ScreenFactories. The heading and primary button styles keep
 * the configuration of their first use; other configured values are read afresh at each call.
 */
#include "app/helpers/style_helper.h"

#include "app/api/network_helper.h"
#include "app/config/default_config.h"
#include "app/config/flavor_config.h"
#include "app/config/screen_factories.h"
#include "app/helpers/logging_helper.h"
#include "app/models/courses/all_course_data.h"
#include "app/models/courses/course_record_data.h"
#include "app/models/courses/my_course_data.h"
#include "app/ui/tab_bar.h"
#include "toolkit/async/uncaught_error.h"
#include "toolkit/media/theme.h"
#include "toolkit/text/dart_text.h"

#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <stdexcept>
#include <vector>

namespace StyleHelper {
namespace {

constexpr tk::Color kWhite{0xFFFFFFFF};
constexpr tk::Color kBlack{0xFF000000};

// The flavor positions of the client builds that bring variants of their own.
constexpr int kWendlecrow = 247;
constexpr int kHobvarin = 398;
constexpr int kOrlenby = 418;
constexpr int kCaddowmere = 349;
// The theme position of the Hobvarin design.
constexpr int kHobvarinTheme = 22;
constexpr double kPdfButtonFontSize = 11;

// An absent flavor or theme has no position any table names.
constexpr int kNoPosition = -1;

// A build without a flavor gives kNoPosition, so callers run the same lookup and land on the
// default without a check of their own.
int flavorPosition()
{
    const std::optional<Flavors>& flavor = FlavorConfig::instance().flavor;
    return flavor ? position(*flavor) : kNoPosition;
}

// Themes are numbered apart from flavors, so this result must not be looked up in a flavor table:
// 22 is the Hobvarin theme, 398 the Hobvarin flavor.
int themePosition()
{
    const std::optional<Themes>& theme = FlavorConfig::instance().theme;
    return theme ? position(*theme) : kNoPosition;
}

// A linear search, so the positions in a row need no order.
bool among(int position, const std::vector<int>& positions)
{
    return std::ranges::find(positions, position) != positions.end();
}

// One row of a selector's table: the positions that get `screen`.
struct Variant {
    std::vector<int> positions;
    ScreenId screen;
};

// Rows are tried from the top and the first one naming the position wins. With a row {169,
// kHobvarin, 443}, position 443 gets that row's screen; a position in no row, kNoPosition
// included, gets `fallback`.
ScreenId choose(int position, const std::vector<Variant>& variants, ScreenId fallback)
{
    const auto row =
        std::ranges::find_if(variants, [position](const Variant& v) { return among(position, v.positions); });
    return row == variants.end() ? fallback : row->screen;
}

// The list carries no names, so the order a caller writes is all that tells the arguments apart.
QWidget* make(ScreenId screen, QVariantList arguments = {})
{
    return ScreenFactories::shared().make({screen, std::move(arguments)});
}

// Copies the record into the QVariant, so the argument list does not refer to the caller's object.
// This needs the complete record type, hence the model includes above, where the header only
// forward-declares them.
template<typename Record>
QVariant record(const Record& value)
{
    return QVariant::fromValue(value);
}

// None becomes an invalid QVariant, which a screen reads as its default.
template<typename Record>
QVariant optionalRecord(const std::optional<Record>& value)
{
    return value ? QVariant::fromValue(*value) : QVariant();
}

tk::Color primaryColor()
{
    return FlavorConfig::instance().primaryColor.value_or(kBlack);
}

tk::Color secondaryColor()
{
    return FlavorConfig::instance().secondaryColor.value_or(kWhite);
}

// The opening screens with the colour settings they are made with, in order.
struct Opening {
    std::vector<int> positions;
    ScreenId screen;
    // Empty for the screens that get no colours from here; the MirrowbyStyleOpening rows pass one,
    // two or three.
    QVariantList colours;
};

// One screen may stand in several rows because its colours differ. Each flavor position stands in
// a single row, so row order does not matter; a position entered twice would get the earlier row.
const std::vector<Opening>& openingTable()
{
    // Adds full alpha to a six-digit value: 0x0654B1 becomes 0xFF0654B1. Without it the alpha
    // would be zero.
    const auto rgb = [](quint32 rgb) { return QVariant::fromValue(tk::Color(0xFF000000 | rgb)); };
    const QVariant white = rgb(0xFFFFFF);
    const QVariant black = rgb(0x000000);
    // Holds constants only and nothing from FlavorConfig, so it can be built once and handed out
    // by reference.
    static const std::vector<Opening> table = {
        {{kWendlecrow}, ScreenId::WendlecrowWelcomeScreen, {}},
        {{300, 312, 361}, ScreenId::QuillomarStyleOpening, {black}},
        {{313, kHobvarin}, ScreenId::HobvarinLoginOnboarding, {}},
        {{kCaddowmere}, ScreenId::CaddowmereOnboardingScreen, {}},
        {{kOrlenby}, ScreenId::OrlenbyWelcomeScreen, {}},
        {{441}, ScreenId::CorvandelLoginOnboarding, {}},
        {{5, 154, 177, 270, 279, 295, 323, 325, 369, 375, 383, 393, 434}, ScreenId::MirrowbyStyleOpening, {white}},
        {{273, 437}, ScreenId::MirrowbyStyleOpening, {black}},
        {{320}, ScreenId::MirrowbyStyleOpening, {rgb(0x0654B1), rgb(0xAEAEAE), white}},
        {{324}, ScreenId::MirrowbyStyleOpening, {rgb(0xD12C29)}},
        {{356}, ScreenId::MirrowbyStyleOpening, {rgb(0x07238E), black, white}},
        {{371}, ScreenId::MirrowbyStyleOpening, {rgb(0x8A6791), rgb(0x8A6791)}},
        {{408}, ScreenId::MirrowbyStyleOpening, {rgb(0x986C44), rgb(0x986C44)}},
        {{448}, ScreenId::MirrowbyStyleOpening, {rgb(0x7244FD), rgb(0x7244FD), white}},
        {{451}, ScreenId::MirrowbyStyleOpening, {rgb(0xD12C29), black, white}},
        {{461}, ScreenId::MirrowbyStyleOpening, {white, rgb(0x81B4AE), black}},
        {{468}, ScreenId::MirrowbyStyleOpening, {rgb(0x1848B7), rgb(0x1848B7), white}},
        {{473}, ScreenId::MirrowbyStyleOpening, {rgb(0x500003), white, white}},
    };
    return table;
}

// Login buttons by theme position; every other theme gets kDefaultLoginButton.
struct LoginButton {
    std::vector<int> themes;
    ButtonStyle style;
};

// The rows are filled with the colours configured at this moment, so the table is rebuilt on each
// call and must not become static like openingTable(). Theme 66 differs from 24 only in its label
// weight.
ButtonStyle pickLoginButtonStyle(int theme)
{
    const BorderSide whiteEdge{.color = kWhite, .width = 1};
    const std::vector<LoginButton> table = {
        {{14, 80}, {.backgroundColor = primaryColor(), .cornerRadius = 12, .border = whiteEdge}},
        {{24}, {.backgroundColor = secondaryColor(), .cornerRadius = 25}},
        {{66}, {.backgroundColor = secondaryColor(), .cornerRadius = 25, .labelWeight = 700}},
        {{81}, {.backgroundColor = tk::Color(0xFFFF7500), .cornerRadius = 25}},
        {{82}, {.backgroundColor = tk::Color(0xFFEDEAE2), .cornerRadius = 25, .elevation = 4}},
    };
    const auto row = std::ranges::find_if(table, [theme](const LoginButton& b) { return among(theme, b.themes); });
    if (row != table.end())
        return row->style;
    // Also the result for kNoPosition, when no theme is configured.
    return {.backgroundColor = primaryColor(), .cornerRadius = 6, .elevation = 5};
}

// Shared by both PDF buttons. The result has no parent, so it is the caller's until it is given
// one, for example by adding it to a widget's layout.
QWidget* pdfButton(const QString& label, std::function<void()> onPressed)
{
    auto* button = new QPushButton(label);
    button->setMinimumSize(0, 0);
    // Fixed both ways holds the button at its size hint, so a layout with spare room does not
    // stretch it.
    button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // Disabled: the toolkit's disabled button colours (black at 12 % and 38 %).
    // The font is set as one, not in the style sheet, so that it follows the
    // text scale.
    tk::setThemeFont(button, kPdfButtonFontSize);
    // Alpha runs from 0 to 255 here: 31 / 255 is about 12 % and 97 / 255 about 38 %.
    button->setStyleSheet(QStringLiteral("QPushButton { background: #000000; color: #FFFFFF;"
                                         " padding: 7px; border: none; border-radius: 8px; }"
                                         " QPushButton:disabled { background: rgba(0, 0, 0, 31);"
                                         " color: rgba(0, 0, 0, 97); }"));
    // Must come before the connection, which moves the callback away; testing it afterwards would
    // not reliably tell whether one was given.
    button->setEnabled(bool(onPressed));
    // The button is also the context object, so the connection and the callback stored in it go
    // when the button is destroyed.
    if (onPressed)
        QObject::connect(button, &QPushButton::clicked, button,
                         [onPressed = std::move(onPressed)] { tk::guarded(onPressed); });
    return button;
}

// The button-style bar in a left-aligned column, inset 8 on the left.
QWidget* folderCourseButtonBar(QStackedWidget* pages, const QStringList& tabs)
{
    constexpr int kBarInsetLeft = 8;
    auto* column = new QWidget;
    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins(kBarInsetLeft, 0, 0, 0);
    // The layout makes `column` the bar's parent, so deleting the column deletes the bar. The
    // alignment keeps the bar from being stretched across the column.
    layout->addWidget(makeTabBar(TabBarStyle::buttons, pages, tabs), 0, Qt::AlignLeft);
    return column;
}

} // namespace

// If reading FlavorConfig throws, the static stays unset and the next call tries again. Once it is
// set, a changed configuration no longer shows here.
const TextStyle& mainHeadingStyle()
{
    static const TextStyle style{
        .color = FlavorConfig::instance().defaultAppBarIconColor, .fontSize = 22, .fontWeight = 500};
    return style;
}

// Keeps the primary colour of the first successful call, whereas loginButtonStyle() reads the
// colour each time.
const ButtonStyle& primaryButtonStyle()
{
    static const ButtonStyle style{.backgroundColor = primaryColor(), .cornerRadius = 8};
    return style;
}

ButtonStyle loginButtonStyle()
{
    return pickLoginButtonStyle(themePosition());
}

std::optional<LinearGradient> enhanceButtonStyle()
{
    return FlavorConfig::instance().buttonGradient;
}

EdgeInsets overAllPadding()
{
    // A configured value replaces all four sides together; the defaults are not mixed in side by
    // side.
    return FlavorConfig::instance().overAllPadding.value_or(EdgeInsets{.left = 15, .top = 5, .right = 15, .bottom = 5});
}

QWidget* primaryPDFButton(std::function<void()> onPressed)
{
    return pdfButton(QStringLiteral("View PDF"), std::move(onPressed));
}

QWidget* primaryPDFButton2(std::function<void()> onPressed)
{
    return pdfButton(QStringLiteral("View PDF 2"), std::move(onPressed));
}

// The matching row supplies both the screen and its colours. Flavor 320 gets MirrowbyStyleOpening
// with three colours, 324 the same screen with one, and a position in no row gets Opening without
// arguments.
QWidget* getCustomWelcomeScreen()
{
    const int flavor = flavorPosition();
    for (const Opening& row : openingTable())
        if (among(flavor, row.positions))
            return make(row.screen, row.colours);
    return make(ScreenId::Opening);
}

QWidget* getOTPRegistrationScreen(const QString& identifier)
{
    const ScreenId screen = choose(
        flavorPosition(), {{{25, 145, 164, 179, 268}, ScreenId::VarnokelOtpSignUpRegistration}}, ScreenId::OtpSignUp);
    return make(screen, {identifier});
}

QWidget* getFolderLevelCourseCard(const AllCourseData& course, const QString& initialParentId)
{
    const ScreenId screen = choose(flavorPosition(),
                                   {{{169, kHobvarin, 443}, ScreenId::HobvarinFolderLevelCourseTile},
                                    {{kOrlenby}, ScreenId::OrlenbyFolderLevelCourseTile}},
                                   ScreenId::FolderLevelCourseTile);
    // Tests the chosen screen, not the flavor, so a variant row added above gets the parent id as
    // well.
    if (screen == ScreenId::FolderLevelCourseTile)
        return make(screen, {record(course)});
    return make(screen, {record(course), initialParentId});
}

// The two screens take different arguments: the Hobvarin one gets both records whole, the default
// a flag, two ids as text and the course. Moving a flavor from one to the other means changing its
// list too.
QWidget* getSubFolderContentScreen(const CourseRecordData& item, const AllCourseData& course)
{
    if (flavorPosition() == kHobvarin)
        return make(ScreenId::HobvarinSubFolderContentScreen, {record(item), record(course)});
    return make(ScreenId::SubFolderContentScreen,
                {true, tk::dartText(item.id), tk::dartText(item.courseId), record(course)});
}

QWidget* getLiveUpcommingCard(const QVariant& liveClass, bool isLive)
{
    const ScreenId screen = choose(flavorPosition(),
                                   {{{kWendlecrow}, ScreenId::LiveUpcomingCardNew},
                                    {{kCaddowmere}, ScreenId::CaddowmereLiveUpcomingCard},
                                    {{kOrlenby}, ScreenId::OrlenbyLiveUpcomingCard}},
                                   ScreenId::LiveUpcomingCard);
    return make(screen, {liveClass, isLive});
}

QWidget* getFeaturedVideoCard(const QVariant& featuredClass)
{
    const ScreenId screen =
        choose(flavorPosition(), {{{kOrlenby}, ScreenId::OrlenbyYoutubeCard}}, ScreenId::YoutubeCard);
    return make(screen, {featuredClass});
}

QWidget* getDownloadsCard(const QVariant& contentType, const QVariant& download)
{
    const ScreenId screen =
        choose(flavorPosition(), {{{kOrlenby}, ScreenId::OrlenbyDownloadsCard}}, ScreenId::DownloadTile);
    // The two arguments swap places here: the screen gets the download first.
    return make(screen, {download, contentType});
}

QWidget* getNotificationCard(const QVariant& notification, const QString& text)
{
    const ScreenId screen = choose(flavorPosition(), {{{kOrlenby}, ScreenId::OrlenbyNotificationHistoryTile}},
                                   ScreenId::NotificationHistoryTile);
    return make(screen, {notification, text});
}

QWidget* getStoreCard(const QVariant& product)
{
    const ScreenId screen = choose(flavorPosition(), {{{kOrlenby}, ScreenId::OrlenbyStoreCard}}, ScreenId::StoreCard);
    return make(screen, {product});
}

// Null is the ordinary result for a flavor other than kWendlecrow, so callers must check before
// using the widget.
QWidget* getLeadingCustomWidgetForFolderCourses()
{
    if (flavorPosition() != kWendlecrow)
        return nullptr;
    return make(ScreenId::ConnectYouTubeWidget, {QStringLiteral("2"), QStringLiteral("2")});
}

QWidget* getVideoDisclaimerScreen()
{
    return flavorPosition() == kWendlecrow ? make(ScreenId::WendlecrowVideoDisclaimerScreen) : nullptr;
}

QWidget* getPaymentSuccessScreen()
{
    return make(flavorPosition() == kWendlecrow ? ScreenId::WendlecrowPostPaymentCongratulationsScreen
                                                : ScreenId::Home);
}

// Awaits the two steps in order, then picks the screen. They share one try block, so when the
// first throws the second is not run.
QCoro::Task<QWidget*> handlePostAuthenticationFlow()
{
    try {
        co_await DefaultConfig::handleMyCourses();
        (void)co_await NetworkHelper().getAppSettings();
    } catch (...) {
        dLog(QString::fromStdString(tk::describeError(std::current_exception())));
    }
    // Stands after the try block, so a logged failure above still leads to a screen.
    co_return make(flavorPosition() == kWendlecrow ? ScreenId::WendlecrowLoginDisclaimerScreen : ScreenId::Home);
}

// Goes by theme, not flavor: flavor 398 under a theme other than 22 gets the default overview.
QWidget* getCustomCourseOverviewScreen(const AllCourseData& course)
{
    return make(themePosition() == kHobvarinTheme ? ScreenId::HobvarinFolderCourseOverview
                                                  : ScreenId::FolderLevelCourseOverViewScreen,
                {record(course)});
}

// Refuses null pages before building anything. The normal bar is returned as it is, the button bar
// inside a column, so callers should not count on the result being the bar itself.
QWidget* getFolderCourseTabBar(QStackedWidget* pages, const QStringList& tabs)
{
    if (!pages)
        throw std::logic_error("getFolderCourseTabBar: no pages to switch");
    return themePosition() == kHobvarinTheme ? makeTabBar(TabBarStyle::normal, pages, tabs)
                                             : folderCourseButtonBar(pages, tabs);
}

QWidget* getMyCourseCard(const std::optional<MyCourseData>& myCourse, const std::optional<AllCourseData>& searchResult,
                         const QString& expirySwitch)
{
    // A missing record still fills its place with an invalid QVariant, so `expirySwitch` stays
    // third.
    return make(ScreenId::MyCourseCard, {optionalRecord(myCourse), optionalRecord(searchResult), expirySwitch});
}

QWidget* getTestSeriesCard(const QString& id, const QString& logo, const QString& title, bool isTestPass)
{
    // Callers give id, logo, title, but the card receives title, logo, id. All three are strings,
    // so a mix-up would compile.
    return make(ScreenId::TestSeriesCard, {title, logo, id, isTestPass});
}

QWidget* getFolderCourseContentCard(const CourseRecordData& item, const AllCourseData& course,
                                    const std::optional<QStringList>& completedIds)
{
    // No `completedIds` gives an invalid QVariant, while an empty list gives a valid one, so the
    // card can tell them apart.
    return make(ScreenId::FolderCourseContentTile, {record(item), record(course), optionalRecord(completedIds)});
}

QWidget* getFolderCourseContentDemoCard(const CourseRecordData& item, const AllCourseData& course, Axis)
{
    return getFolderCourseContentCard(item, course, std::nullopt);
}

QWidget* getSubFolderContentCard(const CourseRecordData& item, const AllCourseData& course, const QVariant&,
                                 const std::optional<QStringList>& completedIds)
{
    return make(ScreenId::SubFolderContentTile, {record(item), record(course), optionalRecord(completedIds)});
}

QWidget* getRecordedVideoCard(const CourseRecordData& item, bool isPurchased, bool isFree, bool isFolderCourse,
                              const AllCourseData& course)
{
    // Three flags follow one another, and the compiler would not notice two of them swapped.
    return make(ScreenId::CourseRecordedVideoCard, {record(item), isPurchased, isFree, isFolderCourse, record(course)});
}

QWidget* getGroupChatRoomCard(const AllCourseData& course, const QVariant& room, bool isFolderCourse)
{
    // The course moves from first place to last.
    return make(ScreenId::GroupChatRoomCard, {room, isFolderCourse, record(course)});
}

QWidget* getQuickLinksCard(const QVariant& quickLink)
{
    return make(ScreenId::QuickLinkCard, {quickLink});
}

} // namespace StyleHelper
