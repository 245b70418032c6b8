// The Telegram invite after a purchase: the post-payment dialog's waits,
// repeat and outcomes, and the folder course page's banner, against the
// loopback API on a fake clock.

#include "app/config/screen_factories.h"
#include "app/helpers/ui_helper_messages.h"
#include "app/models/configuration/configuration_model.h"
#include "app/screens/payment_success/post_payment_screens.h"
#include "app/screens/payment_success/wendlecrow_post_payment_congratulations_screen.h"
#include "app/ui/telegram_link/post_payment_telegram_link_dialog.h"
#include "app/ui/telegram_link/telegram_link_reminder_widget.h"
#include "platform/os/url_opener.h"
#include "tests/app/api/api_fixture.h"
#include "tests/support/wait.h"
#include "tests/support/widget_lookup.h"
#include "toolkit/navigation/navigator.h"
#include "toolkit/navigation/page_route.h"
#include "toolkit/navigation/route.h"
#include "toolkit/overlay/messenger.h"
#include "toolkit/time/animation.h"

#include <QApplication>
#include <QClipboard>
#include <QTest>
#include <QVBoxLayout>

#include <nlohmann/json.hpp>

#include <chrono>
#include <memory>
#include <optional>

namespace {

using namespace std::chrono_literals;
using ts::FakeReply;

// The scripted answers and the request counts both go by this path, so they concern the same
// requests.
constexpr auto kLinkPath = "/api/telegram/fetchTelegramLink";
const QString kLink = QStringLiteral("https://t.me/+InviteAbc123");

// Puts the status into the JSON body and leaves the reply's own HTTP status at its default.
// bodyStatus(500) is therefore a different case from a reply sent with HTTP status 500.
FakeReply bodyStatus(int status)
{
    return FakeReply::json({{"status", status}, {"message", "m"}});
}

// The data goes in unchanged, so a case can leave out the link, make it null or give it the wrong
// type.
FakeReply linkReady(const nlohmann::ordered_json& data)
{
    return FakeReply::json({{"status", 200}, {"message", "ok"}, {"data", data}});
}

FakeReply withLink()
{
    return linkReady({{"invite_link", kLink.toStdString()}});
}

// A navigator with one page in a shown window, the success screen's home
// page as a named stand-in, and the desktop's URL opener recorded.
class TelegramLinkTest : public ApiTest {
protected:
    // The base set-up runs first, since the server and the clock used throughout this fixture come
    // from it.
    void SetUp() override
    {
        ApiTest::SetUp();
        // A configuration an earlier test cached stays out.
        FlavorConfig::instance().remoteAppConfig.reset();
        // Tests read the routes right after a click or a clock step, so no page transition should
        // be left running in between.
        tk::setAnimationsEnabled(false);
        m_factories = ScreenFactories::shared().factories();
        addPostPaymentScreens(ScreenFactories::shared());
        ScreenFactories::shared().add(ScreenId::Home, [](const ScreenRequest&) {
            auto* home = new QWidget;
            home->setObjectName(QStringLiteral("Home"));
            return home;
        });
        // Records the address even when desktopOpens makes the call report failure. The function
        // captures this fixture, so TearDown has to remove it before the fixture goes.
        os::setUrlOpenerForTesting([this](const QUrl& url) {
            opened.append(url.toString());
            return desktopOpens;
        });
        m_window = std::make_unique<QWidget>();
        m_window->resize(480, 720);
        // Created without a parent; the layout places it under m_window, which then owns it and
        // the pages inside it.
        navigator = new tk::Navigator;
        (new QVBoxLayout(m_window.get()))->addWidget(navigator);
        page = new QWidget;
        page->setObjectName(QStringLiteral("CoursePage"));
        (void)navigator->push(tk::pageRoute(page));
        // A child widget reports isVisible() only while its window is shown, and the banner tests
        // depend on that.
        m_window->show();
    }

    // The window goes first, while the opener, the screen factories and the base fixture still
    // exist for widgets that are being destroyed. The base fixture is taken down last, in reverse
    // of SetUp.
    void TearDown() override
    {
        m_window.reset();
        os::setUrlOpenerForTesting({});
        ScreenFactories::shared().restore(m_factories);
        ApiTest::TearDown();
    }

    // The answers in turn, the last one for every later request.
    void answer(QList<FakeReply> replies)
    {
        // m_served counts each request, including a GET that Qt sends again. With two replies, the
        // third request reads index min(2, 1) = 1 and gets the second reply once more. A dropped
        // reply placed last is therefore dropped again when the GET is resent.
        server.on("GET", kLinkPath, [this, replies](const ts::RecordedRequest&) {
            return replies.value(std::min<qsizetype>(m_served++, replies.size() - 1));
        });
    }

    [[nodiscard]] qsizetype linkRequests() const { return server.requestsTo(QString::fromLatin1(kLinkPath)).size(); }

    // Names run from the bottom page to the top one, so constLast() is the page in front.
    [[nodiscard]] QStringList routeNames() const
    {
        QStringList names;
        for (const tk::Route* route : navigator->routes())
            names.append(route->content()->objectName());
        return names;
    }

    // Looks the dialog up anew on each call and gives null once it has gone, so callers hold no
    // pointer that could outlive it.
    [[nodiscard]] PostPaymentTelegramLinkDialog* dialog() const
    {
        return m_window->findChild<PostPaymentTelegramLinkDialog*>();
    }

    // Moves the clock by `by` and lets the requests that fall due reach the
    // server; true when it has then seen `requests` link requests (more when
    // Qt sent a dropped GET again).
    [[nodiscard]] bool advanceTo(std::chrono::milliseconds by, qsizetype requests)
    {
        // Advancing the fake clock fires the timer, but the request still travels over a real
        // socket, so its arrival has to be waited for in real time.
        clock.advance(by);
        return ts::waitFor([&] { return linkRequests() >= requests; });
    }

    // Moves the clock by `by`; true when the server has seen no more than
    // `requests` link requests a moment later.
    [[nodiscard]] bool stillAskedOnlyAfter(std::chrono::milliseconds by, qsizetype requests)
    {
        // The condition below never holds, so the wait runs its full 50 ms and gives an unwanted
        // request time to arrive.
        clock.advance(by);
        (void)ts::waitFor([] { return false; }, 50ms);
        // Compares for equality, so too few requests fail this as well as too many.
        return linkRequests() == requests;
    }

    // The dialog has its answer to a "not ready" and waits to ask again.
    [[nodiscard]] bool waitsToAskAgain() const
    {
        // The repeat's timer exists only after the first answer has been handled. Moving the clock
        // before that would spend the time too early, and the repeat would fall due later than the
        // test expects.
        return ts::waitFor([this] { return clock.pendingTimersDueWithin(5000ms) > 0; });
    }

    // The dialog settled: closed, or no longer loading.
    [[nodiscard]] bool dialogSettled() const
    {
        // Absence is tested first, because a closed dialog has no loading state to ask for.
        return ts::waitFor([this] { return !dialog() || !dialog()->loading().value(); });
    }

    [[nodiscard]] QString snackBarText() const
    {
        // With no message on show the result is an empty string, so a comparison with the expected
        // text fails instead of reading an empty optional.
        const std::optional<tk::SnackBar>& shown = tk::Messenger::of(navigator).currentSnackBar();
        return shown ? shown->text : QString();
    }

    // Returns void because ASSERT_TRUE needs that. A null widget ends only this helper with a
    // recorded failure; the calling test goes on.
    static void tap(QWidget* widget)
    {
        ASSERT_TRUE(widget);
        QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
    }

    // The navigator and the page belong to the window's widget tree, so neither pointer is valid
    // after m_window is reset.
    tk::Navigator* navigator = nullptr;
    QWidget* page = nullptr;
    QStringList opened;
    // What the recorded opener reports back; a test sets it to false to act out a desktop that
    // cannot open the link.
    bool desktopOpens = true;

private:
    std::map<ScreenId, ScreenFactories::Factory> m_factories;
    std::unique_ptr<QWidget> m_window;
    int m_served = 0;
};

// `closed` means the dialog gave way to the home page. `noLink` is a settled dialog with neither
// Join nor Retry, unlike `failed`, which offers Retry.
enum class Outcome { closed, link, noLink, failed };

// One script of server answers with the request count and the final state it should lead to. A
// resent GET is counted apart from the dialog's own requests.
struct DialogCase {
    const char* name;
    QList<FakeReply> replies;
    // Requests made: one, or two after a first "not ready".
    qsizetype requests;
    Outcome outcome;
    // Qt's network layer sends a GET whose connection dropped once more.
    qsizetype resent = 0;
};

class TelegramDialogOutcomes : public TelegramLinkTest, public ::testing::WithParamInterface<DialogCase> {};

TEST_P(TelegramDialogOutcomes, EachAnswerAtEachAttemptEndsAsTheBuyerSees)
{
    const DialogCase& c = GetParam();
    answer(c.replies);
    UIHelper::showTelegramLinkDialog(page, QStringLiteral("9121"), QStringLiteral("10"));
    ASSERT_TRUE(dialog());
    EXPECT_EQ(dialog()->statusText().value(), u"Generating telegram link...");
    EXPECT_TRUE(ts::showsText(dialog(), QStringLiteral("Generating telegram link...")));
    EXPECT_FALSE(dialog()->findChild<QWidget*>(QStringLiteral("telegramDialogClose"))) << "no way out while loading";

    // Five seconds before the first request, five more before the repeat.
    ASSERT_TRUE(stillAskedOnlyAfter(4999ms, 0));
    ASSERT_TRUE(advanceTo(1ms, 1));
    // The two ids handed to showTelegramLinkDialog must come out as query parameters. A missing
    // one reads as an empty string and fails the comparison.
    const ts::RecordedRequest first = server.requestsTo(QString::fromLatin1(kLinkPath)).constFirst();
    EXPECT_EQ(first.queryValue(QStringLiteral("item_id")).value_or(QString()), u"9121");
    EXPECT_EQ(first.queryValue(QStringLiteral("item_type")).value_or(QString()), u"10");
    // Only scripts that begin with a 404 come here. The second five seconds run from the moment
    // that answer is handled, not from the opening of the dialog.
    if (c.requests == 2) {
        ASSERT_TRUE(waitsToAskAgain());
        EXPECT_FALSE(ts::showsText(dialog(), QStringLiteral("Retry"))) << "no retry while a fetch runs";
        ASSERT_TRUE(stillAskedOnlyAfter(4999ms, 1));
        ASSERT_TRUE(advanceTo(1ms, 2));
    }
    ASSERT_TRUE(dialogSettled());
    // Twenty seconds is well past both five-second waits, so a third automatic request would show
    // in the count. A 404 followed by a dropped reply gives 2 + 1 = 3 requests.
    clock.advance(20s);
    EXPECT_EQ(linkRequests(), c.requests + c.resent) << "nothing asks again by itself";

    // The checks after this block read the dialog, which no longer exists for this outcome.
    if (c.outcome == Outcome::closed) {
        EXPECT_EQ(routeNames(), (QStringList{QStringLiteral("CoursePage"), QStringLiteral("Home")}))
            << "the success screen goes over the pages already open";
        return;
    }
    ASSERT_TRUE(dialog());
    EXPECT_TRUE(dialog()->findChild<QWidget*>(QStringLiteral("telegramDialogClose")));
    // Join and Retry together separate the three remaining outcomes: a link shows only Join, a
    // failure only Retry, and an answer without a link shows neither.
    EXPECT_EQ(ts::showsText(dialog(), QStringLiteral("Join")), c.outcome == Outcome::link);
    EXPECT_EQ(ts::showsText(dialog(), QStringLiteral("Retry")), c.outcome == Outcome::failed);
    EXPECT_EQ(dialog()->failed().value(), c.outcome == Outcome::failed);
    // An answer without a link and a failure both leave the optional empty, so only failed() tells
    // them apart.
    EXPECT_EQ(dialog()->inviteLink().value(),
              c.outcome == Outcome::link ? std::optional<QString>(kLink) : std::optional<QString>());
    const QString status = c.outcome == Outcome::failed ? QStringLiteral("Unable to generate link right now.")
                                                        : QStringLiteral("Join our Telegram Group");
    EXPECT_EQ(dialog()->statusText().value(), status);
    if (c.outcome == Outcome::failed)
        EXPECT_TRUE(ts::showsText(dialog(), status));
}

// A body status of 409 closes the dialog, and a 200 with a data object settles it with or without
// a link. A 404 earns one repeat, and a second 404 is a failure. A null or absent link is
// accepted, while a link that is a number, or data that is absent, counts as failed.
INSTANTIATE_TEST_SUITE_P(
    Answers, TelegramDialogOutcomes,
    ::testing::Values(DialogCase{"AlreadyConnected", {bodyStatus(409)}, 1, Outcome::closed},
                      DialogCase{"Ready", {withLink()}, 1, Outcome::link},
                      DialogCase{"ReadyWithoutLink", {linkReady(nlohmann::ordered_json::object())}, 1, Outcome::noLink},
                      DialogCase{"ReadyWithNullLink", {linkReady({{"invite_link", nullptr}})}, 1, Outcome::noLink},
                      DialogCase{"ReadyWithoutData", {bodyStatus(200)}, 1, Outcome::failed},
                      DialogCase{"ReadyWithNumberLink", {linkReady({{"invite_link", 5}})}, 1, Outcome::failed},
                      DialogCase{"UnknownStatus", {bodyStatus(500)}, 1, Outcome::failed},
                      DialogCase{"HttpError", {FakeReply::json({{"message", "down"}}, 500)}, 1, Outcome::failed},
                      DialogCase{"Dropped", {FakeReply::drop()}, 1, Outcome::failed, 1},
                      DialogCase{"Malformed", {FakeReply::jsonText("{\"status\": 200, \"data\"")}, 1, Outcome::failed},
                      DialogCase{"StatusNotANumber", {FakeReply::json({{"status", "200"}})}, 1, Outcome::failed},
                      DialogCase{"NotReadyThenReady", {bodyStatus(404), withLink()}, 2, Outcome::link},
                      DialogCase{"NotReadyThenConnected", {bodyStatus(404), bodyStatus(409)}, 2, Outcome::closed},
                      DialogCase{"NotReadyTwice", {bodyStatus(404), bodyStatus(404)}, 2, Outcome::failed},
                      DialogCase{"NotReadyThenDropped", {bodyStatus(404), FakeReply::drop()}, 2, Outcome::failed, 1},
                      DialogCase{"NotReadyThenUnknown", {bodyStatus(404), bodyStatus(302)}, 2, Outcome::failed}),
    [](const ::testing::TestParamInfo<DialogCase>& info) { return std::string(info.param.name); });

TEST_F(TelegramLinkTest, RetryStartsTheWholeCycleAgainAndTheLinkIsCopiedAndOpened)
{
    // Two cycles share this list: two 404s make the first cycle fail, then a 404 and a link
    // complete the one that Retry starts.
    answer({bodyStatus(404), bodyStatus(404), bodyStatus(404), withLink()});
    UIHelper::showTelegramLinkDialog(page, QStringLiteral("9121"), QStringLiteral("10"));
    QTest::keyClick(dialog(), Qt::Key_Escape);
    // Lets a close queued by the key press take effect before the routes are counted. The two
    // routes are the course page and the dialog.
    QCoreApplication::processEvents();
    ASSERT_EQ(navigator->routes().size(), 2U) << "Escape does not close it";
    ASSERT_TRUE(advanceTo(5s, 1));
    ASSERT_TRUE(waitsToAskAgain());
    ASSERT_TRUE(advanceTo(5s, 2));
    ASSERT_TRUE(dialogSettled());
    ASSERT_TRUE(ts::clickText(dialog(), QStringLiteral("Retry")));
    // These hold straight after the click, before the clock moves: Retry clears the failure at
    // once and takes its own button away until the new cycle ends.
    EXPECT_TRUE(dialog()->loading().value());
    EXPECT_FALSE(dialog()->failed().value());
    EXPECT_TRUE(ts::showsText(dialog(), QStringLiteral("Retrying to generate link.")));
    EXPECT_FALSE(ts::showsText(dialog(), QStringLiteral("Retry")));
    // A new five-second wait, and again one repeat after a 404.
    ASSERT_TRUE(stillAskedOnlyAfter(4999ms, 2));
    // The server's count covers both cycles, so the first request after Retry is the third.
    ASSERT_TRUE(advanceTo(1ms, 3));
    ASSERT_TRUE(waitsToAskAgain());
    ASSERT_TRUE(stillAskedOnlyAfter(4999ms, 3));
    ASSERT_TRUE(advanceTo(1ms, 4));
    ASSERT_TRUE(dialogSettled());
    ASSERT_TRUE(ts::showsText(dialog(), QStringLiteral("Join")));

    tap(dialog()->findChild<QWidget*>(QStringLiteral("telegramLinkCopy")));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), kLink);
    EXPECT_EQ(snackBarText(), u"Link copied to clipboard!");

    ASSERT_TRUE(ts::clickText(dialog(), QStringLiteral("Join")));
    EXPECT_EQ(opened, QStringList{kLink});
    ASSERT_TRUE(dialog()) << "Join leaves the dialog open";

    // The copy message has had its time.
    clock.advance(3s);
    // The desktop now refuses the same link that it opened before, and the message names only the
    // host, not the whole invite address.
    desktopOpens = false;
    ASSERT_TRUE(ts::clickText(dialog(), QStringLiteral("Join")));
    EXPECT_EQ(snackBarText(), u"Could not open t.me");

    // Closing by hand leads to the home page in the same way as an answer that the buyer is
    // already connected.
    tap(dialog()->findChild<QWidget*>(QStringLiteral("telegramDialogClose")));
    EXPECT_EQ(routeNames(), (QStringList{QStringLiteral("CoursePage"), QStringLiteral("Home")}));
}

TEST_F(TelegramLinkTest, ALinkThatIsNoAddressShowsTheMessageInsteadOfFailing)
{
    // The bracket opens an IPv6 host that is never closed, so QUrl finds the address invalid. It
    // is still a JSON string, so the dialog offers Join and the refusal comes only at the click.
    answer({linkReady({{"invite_link", "http://[not an address"}})});
    UIHelper::showTelegramLinkDialog(page, QStringLiteral("9121"), QStringLiteral("10"));
    ASSERT_TRUE(advanceTo(5s, 1));
    ASSERT_TRUE(dialogSettled());
    ASSERT_TRUE(ts::clickText(dialog(), QStringLiteral("Join")));
    EXPECT_TRUE(opened.isEmpty());
    EXPECT_TRUE(snackBarText().startsWith(u"Could not open ")) << snackBarText().toStdString();
}

// Invite links the server may send, and whether the desktop gets them.
struct InviteLinkCase {
    const char* name;
    const char* link;
    bool opens;
    // The message shown after a refusal; it is not read when `opens` is true.
    const char* refusal;
};

const InviteLinkCase kInviteLinkCases[] = {
    {"Https", "https://t.me/+InviteAbc123", true, ""},
    {"LoopbackHttp", "http://127.0.0.1:8080/invite", true, ""},
    {"PlainHttp", "http://t.me/+InviteAbc123", false, "Could not open t.me"},
    {"Zoom", "zoommtg://zoom.us/join?confno=1", false, "Could not open zoom.us"},
    {"WhatsApp", "whatsapp://send?phone=919800000001", false, "Could not open send"},
    {"Mail", "mailto:admin@lindmar.example", false, "Could not open mailto:"},
    {"Phone", "tel:+919800000001", false, "Could not open tel:"},
};

// The dialog and banner suites share this function. GoogleTest accepts only letters, digits and
// underscores in these names, which the table's names keep to.
std::string inviteLinkCaseName(const ::testing::TestParamInfo<InviteLinkCase>& info)
{
    return info.param.name;
}

class TelegramDialogLinkSchemes : public TelegramLinkTest, public ::testing::WithParamInterface<InviteLinkCase> {};

TEST_P(TelegramDialogLinkSchemes, JoinOpensOnlyAWebLinkOverHttps)
{
    const InviteLinkCase& c = GetParam();
    answer({linkReady({{"invite_link", c.link}})});
    UIHelper::showTelegramLinkDialog(page, QStringLiteral("9121"), QStringLiteral("10"));
    ASSERT_TRUE(advanceTo(5s, 1));
    ASSERT_TRUE(dialogSettled());
    ASSERT_TRUE(ts::clickText(dialog(), QStringLiteral("Join")));
    // The whole list is compared: an accepted link reaches the opener once and unchanged, and a
    // refused one never gets there.
    EXPECT_EQ(opened, c.opens ? QStringList{QString::fromLatin1(c.link)} : QStringList());
    if (!c.opens)
        EXPECT_EQ(snackBarText(), QString::fromLatin1(c.refusal));
}

INSTANTIATE_TEST_SUITE_P(Links, TelegramDialogLinkSchemes, ::testing::ValuesIn(kInviteLinkCases), inviteLinkCaseName);

TEST_F(TelegramLinkTest, ADialogThatHasGoneIgnoresALateAnswer)
{
    // The delay leaves time to close the dialog while its request is under way. A 409 is used
    // because handling it would push the home page, so a late reaction would show among the
    // routes.
    answer({FakeReply(bodyStatus(409)).delayedBy(300ms)});
    UIHelper::showTelegramLinkDialog(page, QStringLiteral("9121"), QStringLiteral("10"));
    ASSERT_TRUE(advanceTo(5s, 1));
    navigator->pop();
    // The dialog may be deleted some time after the pop, so the test waits until it has really
    // gone.
    ASSERT_TRUE(ts::waitFor([this] { return !dialog(); }));
    (void)ts::waitFor([] { return false; }, 600ms);
    // The wait of 600 ms outlasts the 300 ms delay, so the late answer has had time to arrive.
    EXPECT_EQ(routeNames(), QStringList{QStringLiteral("CoursePage")});
}

// The banner.

class TelegramBannerTest : public TelegramLinkTest {
protected:
    // Gives the page its layout, and a widget can have only one, so this runs once for each page.
    // Further banners are added through page->layout().
    TelegramLinkReminderWidget* showBanner()
    {
        auto* banner = new TelegramLinkReminderWidget(QStringLiteral("9121"), QStringLiteral("10"));
        auto* column = new QVBoxLayout(page);
        column->addWidget(banner);
        column->addStretch();
        return banner;
    }

    // The course page on top of a page "Below".
    void openCoursePageOverAnother()
    {
        // The page from SetUp is renamed and stays at the bottom, while `page` moves on to the new
        // one. Call this before showBanner(), which builds on whatever `page` points to.
        navigator->routes().front()->content()->setObjectName(QStringLiteral("Below"));
        page = new QWidget;
        page->setObjectName(QStringLiteral("CoursePage"));
        (void)navigator->push(tk::pageRoute(page));
    }

    // A banner on a course page over another, answered that its buyer is
    // not verified, with the institute's site `site` cached; the banner,
    // while it lasts, once the answer is in.
    QPointer<TelegramLinkReminderWidget> answerUnverified(const QString& site)
    {
        // Stored before the banner exists, so the site is already cached when the answer arrives.
        ConfigurationModel configuration;
        configuration.basicRemoteConfig.WEBSITE_DOMAIN_URL = site;
        (void)LocalRepo().setConfiguration(configuration);
        openCoursePageOverAnother();
        // The answer carries a usable link as well, so the false flag has to win over it. The key
        // is spelled as it is sent.
        answer({linkReady({{"invite_link", kLink.toStdString()}, {"is_pan_varified", false}})});
        // Becomes null when the banner is deleted with its page, which lets the caller test for
        // that where a plain pointer would dangle.
        const QPointer<TelegramLinkReminderWidget> banner(showBanner());
        EXPECT_TRUE(answered());
        return banner;
    }

    // The banner's one request has been answered.
    [[nodiscard]] bool answered(qsizetype requests = 1)
    {
        // The result says only that the request arrived. Many answers leave the banner hidden,
        // with no change to wait for, so a fixed 200 ms follows for the reply to be handled.
        const bool asked = ts::waitFor([&] { return linkRequests() == requests; });
        (void)ts::waitFor([] { return false; }, 200ms);
        return asked;
    }
};

struct BannerCase {
    const char* name;
    FakeReply reply;
    // Shown with kLink.
    bool shown;
    // The connected flag stored afterwards.
    bool stored;
};

class TelegramBannerOutcomes : public TelegramBannerTest, public ::testing::WithParamInterface<BannerCase> {};

// The observable state and the real widget are checked side by side. The routes and the opener
// must stay untouched, because none of these answers may navigate or open a link without a tap.
TEST_P(TelegramBannerOutcomes, TheBannerShowsOnlyAUsableLink)
{
    const BannerCase& c = GetParam();
    answer({c.reply});
    TelegramLinkReminderWidget* banner = showBanner();
    EXPECT_FALSE(banner->isVisible()) << "hidden until an answer";
    ASSERT_TRUE(answered());
    EXPECT_EQ(banner->isVisible(), c.shown);
    EXPECT_EQ(banner->hidden().value(), !c.shown);
    // The banner holds a plain string that is empty when there is no link, unlike the dialog's
    // optional.
    EXPECT_EQ(banner->inviteLink().value(), c.shown ? kLink : QString());
    EXPECT_EQ(LocalRepo().getTelegramConnectStatusByCourseId(QStringLiteral("9121")), c.stored);
    EXPECT_EQ(routeNames(), QStringList{QStringLiteral("CoursePage")});
    EXPECT_TRUE(opened.isEmpty());
    if (c.shown)
        EXPECT_TRUE(ts::showsText(page, QStringLiteral("Join our Telegram Group")));
}

// Only a 409 stores the connected flag. A blank link counts as no link. The verified flag may be
// absent or true, but one that is not a boolean spoils the whole answer even beside a good link.
INSTANTIATE_TEST_SUITE_P(
    Answers, TelegramBannerOutcomes,
    ::testing::Values(BannerCase{"Ready", withLink(), true, false},
                      BannerCase{"ReadyAndVerified",
                                 linkReady({{"invite_link", kLink.toStdString()}, {"is_pan_varified", true}}), true,
                                 false},
                      BannerCase{"AlreadyConnected", bodyStatus(409), false, true},
                      BannerCase{"NotReady", bodyStatus(404), false, false},
                      BannerCase{"EmptyLink", linkReady({{"invite_link", ""}}), false, false},
                      BannerCase{"BlankLink", linkReady({{"invite_link", "  "}}), false, false},
                      BannerCase{"NoLink", linkReady(nlohmann::ordered_json::object()), false, false},
                      BannerCase{"NoData", bodyStatus(200), false, false},
                      BannerCase{"VerifiedNotABoolean",
                                 linkReady({{"invite_link", kLink.toStdString()}, {"is_pan_varified", "yes"}}), false,
                                 false},
                      BannerCase{"HttpError", FakeReply::json({{"message", "down"}}, 500), false, false},
                      BannerCase{"Dropped", FakeReply::drop(), false, false},
                      BannerCase{"Malformed", FakeReply::jsonText("{\"status\":"), false, false}),
    [](const ::testing::TestParamInfo<BannerCase>& info) { return std::string(info.param.name); });

TEST_F(TelegramBannerTest, AStoredFlagAsksNothingAndAConnectedAnswerIsRememberedForTheNextOpening)
{
    answer({bodyStatus(409)});
    (void)showBanner();
    ASSERT_TRUE(answered());
    ASSERT_TRUE(LocalRepo().getTelegramConnectStatusByCourseId(QStringLiteral("9121")));

    // Built for the same course after the flag was stored, as on a second visit. It joins the
    // layout that the first banner already gave the page.
    auto* again = new TelegramLinkReminderWidget(QStringLiteral("9121"), QStringLiteral("10"));
    page->layout()->addWidget(again);
    (void)ts::waitFor([] { return false; }, 300ms);
    // Still the first banner's request; the stored flag is enough to keep the new one hidden.
    EXPECT_EQ(linkRequests(), 1);
    EXPECT_FALSE(again->isVisible());
    // Another course still asks.
    auto* other = new TelegramLinkReminderWidget(QStringLiteral("9101"), QStringLiteral("10"));
    page->layout()->addWidget(other);
    // The count includes the first course's request, so two means that the flag is kept for each
    // course separately.
    EXPECT_TRUE(answered(2));
}

TEST_F(TelegramBannerTest, ATapOpensTheLinkOutsideAndStoresNothing)
{
    answer({withLink()});
    TelegramLinkReminderWidget* banner = showBanner();
    ASSERT_TRUE(answered());
    ASSERT_TRUE(banner->isVisible());
    tap(banner->findChild<QWidget*>(QStringLiteral("telegramReminderStrip")));
    EXPECT_EQ(opened, QStringList{kLink});
    // Opening the link does not prove that the buyer joined: the flag stays unset, and the banner
    // would ask again next time.
    EXPECT_FALSE(LocalRepo().getTelegramConnectStatusByCourseId(QStringLiteral("9121")));
    desktopOpens = false;
    tap(banner->findChild<QWidget*>(QStringLiteral("telegramReminderStrip")));
    EXPECT_EQ(snackBarText(), u"Could not open t.me");
}

TEST_F(TelegramBannerTest, AnUnverifiedBuyerLeavesThePageForTheInstitutesCoursePage)
{
    const QPointer<TelegramLinkReminderWidget> guard = answerUnverified(QStringLiteral("https://lindmar.example.com"));
    EXPECT_FALSE(guard) << "the banner went with its page";
    EXPECT_EQ(routeNames(), QStringList{QStringLiteral("Below")}) << "the course page closed";
    // The address is the cached site followed by a path that contains the banner's course id,
    // 9121. The invite link in the same answer is not opened.
    EXPECT_EQ(opened, QStringList{QStringLiteral("https://lindmar.example.com/new-courses/9121/content")});
}

class TelegramBannerLinkSchemes : public TelegramBannerTest, public ::testing::WithParamInterface<InviteLinkCase> {};

TEST_P(TelegramBannerLinkSchemes, ATapOpensOnlyAWebLinkOverHttps)
{
    const InviteLinkCase& c = GetParam();
    answer({linkReady({{"invite_link", c.link}})});
    TelegramLinkReminderWidget* banner = showBanner();
    ASSERT_TRUE(answered());
    // The banner appears even for links that will be refused, since the scheme is judged at the
    // tap and not when the answer comes in.
    ASSERT_TRUE(banner->isVisible());
    tap(banner->findChild<QWidget*>(QStringLiteral("telegramReminderStrip")));
    EXPECT_EQ(opened, c.opens ? QStringList{QString::fromLatin1(c.link)} : QStringList());
    if (!c.opens)
        EXPECT_EQ(snackBarText(), QString::fromLatin1(c.refusal));
}

INSTANTIATE_TEST_SUITE_P(Links, TelegramBannerLinkSchemes, ::testing::ValuesIn(kInviteLinkCases), inviteLinkCaseName);

TEST_F(TelegramBannerTest, AnInstituteSiteOverPlainHttpIsNotOpened)
{
    (void)answerUnverified(QStringLiteral("http://lindmar.example.com"));
    // The course page closes although the site is refused. The message is read through the
    // navigator, which outlives that page.
    EXPECT_EQ(routeNames(), QStringList{QStringLiteral("Below")});
    EXPECT_TRUE(opened.isEmpty());
    EXPECT_EQ(snackBarText(), u"Could not open lindmar.example.com");
}

TEST_F(TelegramBannerTest, AnUnverifiedBuyerWithoutACachedConfigurationOnlyLeavesThePage)
{
    openCoursePageOverAnother();
    // No link is sent here, so the false flag alone is enough to close the page. Without a cached
    // site there is no address to open.
    answer({linkReady({{"is_pan_varified", false}})});
    (void)showBanner();
    ASSERT_TRUE(answered());
    EXPECT_EQ(routeNames(), QStringList{QStringLiteral("Below")});
    EXPECT_TRUE(opened.isEmpty());
}

TEST_F(TelegramLinkTest, TheCongratulationsPageGivesWayToHomeAfterTwoSeconds)
{
    (void)navigator->push(tk::pageRoute(new WendlecrowPostPaymentCongratulationsScreen));
    ASSERT_TRUE(ts::showsText(navigator, QStringLiteral("Congratulations")));
    EXPECT_TRUE(ts::showsText(navigator, QStringLiteral("You're now a member")));
    // Stops one millisecond short of the two seconds, so the next step shows that the change falls
    // exactly at 2000 ms.
    clock.advance(1999ms);
    EXPECT_EQ(routeNames().constLast(), u"WendlecrowPostPaymentCongratulationsScreen");
    clock.advance(1ms);
    // Two routes and not three: the home page takes the place of the congratulations page, and the
    // course page stays beneath.
    EXPECT_EQ(routeNames(), (QStringList{QStringLiteral("CoursePage"), QStringLiteral("Home")}))
        << "the page is not kept below home";
}

} // namespace
