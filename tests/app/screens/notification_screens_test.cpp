/*
 * Drives the notification history page, its cards, the rich text bodies and the toolbar bell as
 * real widgets. The fixture tests write history strings to local storage, start a page and then
 * read the result back from the cards, the texts on screen or the bloc's state, so the storing has
 * to come before the page that reads it. Loading and marking read finish later, which is why those
 * results are waited for. The plain tests build text widgets directly, without the app root, and
 * compare them with a QLabel or click them at a point found by scanning for a link.
 */
#include "app/blocs/notification/notification_bloc.h"
#include "app/models/accounts/sign_in_data.h"
#include "app/models/configuration/configuration_model.h"
#include "app/screens/notifications/notification_history_screen.h"
#include "app/storage/local_repo.h"
#include "app/storage/local_repo_keys.h"
#include "app/ui/no_data.h"
#include "app/ui/notification_button.h"
#include "app/ui/text_style_apply.h"
#include "app/ui/tiles/notification_history_tile.h"
#include "app/ui/tiles/notification_rich_text.h"
#include "app/ui/tiles/notification_text_view.h"
#include "app/ui/tiles/orlenby_notification_history_tile.h"
#include "tests/app/screens/app_root_fixture.h"

#include <QLabel>
#include <QTest>
#include <QTextDocument>
#include <QToolButton>

namespace {

namespace keys = local_repo_keys;

// Returns the text form that goes into the stored history list. The default body keeps the {name}
// placeholder, so a test can see that the signed-in user's name is filled in when the card is
// drawn and not when the entry is stored.
QString storedNotification(const QString& title, const QString& body = QStringLiteral("Hello {name}"))
{
    PushNotification notification;
    notification.title = title;
    notification.body = body;
    notification.receivedAt = 0;
    return notification.toJson();
}

// Reads the notifications back from the card widgets, in the order findChildren returns them. The
// test of the sort order compares this sequence, so it depends on cards being found in the order
// they are listed.
QList<PushNotification> cardsShown(const QWidget* window)
{
    QList<PushNotification> shown;
    for (const NotificationCard* card : window->findChildren<NotificationCard*>())
        shown.append(card->notification());
    return shown;
}

// The middle of the first link drawn in `view`.
std::optional<QPoint> linkPoint(const NotificationTextView& view)
{
    // The rectangle grows by each pixel that answers with an anchor, so the view must have its
    // size before this runs. A link wrapped over two lines can put the centre of that rectangle on
    // plain text; the centre is therefore asked again, and nullopt is returned if it is not on a
    // link.
    QRect link;
    for (int y = 0; y < view.height(); ++y)
        for (int x = 0; x < view.width(); ++x)
            if (!view.anchorAt({x, y}).isEmpty())
                link |= QRect(x, y, 1, 1);
    if (link.isEmpty() || view.anchorAt(link.center()).isEmpty())
        return std::nullopt;
    return link.center();
}

class NotificationScreensTest : public fixture::AppRootTest {
protected:
    // Signs a user in before a page starts. The name stored here is the one the bodies show, so
    // "Hello {name}" becomes "Hello Asha".
    void SetUp() override
    {
        fixture::AppRootTest::SetUp();
        addNotificationScreens(ScreenFactories::shared());
        (void)LocalRepo().setUserData(SignInData{.userid = QStringLiteral("41"), .name = QStringLiteral("Asha")});
    }
    void TearDown() override
    {
        // The flavor outlives a single test, so the switch and the test mode set by the bell test
        // are put back here. Otherwise the tests that run later would start with them.
        fixture::flavor().remoteAppConfig.reset();
        fixture::flavor().testMode = false;
        fixture::AppRootTest::TearDown();
    }
    // Writes the strings as they are, without parsing them, which lets a test store an entry that
    // cannot be read back as a notification.
    static void store(const QStringList& history) { (void)LocalRepo::writeTextList(keys::kPushNotifications, history); }
    NotificationBloc& bloc() { return tk::read<NotificationBloc>(m_navigator); }
};

TEST_F(NotificationScreensTest, ListsTheNewestFirstWithTheNameAndKeepsTheListWhenTheBadgeDrops)
{
    // History is stored oldest first. A, B, C in storage must come out as C, B, A on the page.
    store({storedNotification(QStringLiteral("A")), storedNotification(QStringLiteral("B")),
           storedNotification(QStringLiteral("C"))});
    start(new NotificationHistoryScreen);
    ASSERT_TRUE(ts::waitFor([&] { return cardsShown(window()).size() == 3; }));
    QStringList titles;
    for (const PushNotification& shown : cardsShown(window()))
        titles << shown.title.value_or(QString());
    EXPECT_EQ(titles, (QStringList{"C", "B", "A"}));
    EXPECT_TRUE(shows(QStringLiteral("Notifications")));
    EXPECT_TRUE(shows(QStringLiteral("Hello Asha")));

    // Marking read has brought the count to zero; the page still lists all.
    ASSERT_TRUE(ts::waitFor([&] { return bloc().state() == NotificationState(NotificationCountLoaded{0}); }));
    // The list is counted again after the badge reached zero, so a page that reloaded with unread
    // entries alone would fail here.
    EXPECT_EQ(cardsShown(window()).size(), 3);
}

TEST_F(NotificationScreensTest, AnEmptyOrUnreadableHistoryShowsTheEmptyPanel)
{
    const std::pair<const char*, QStringList> cases[] = {
        {"empty", {}},
        {"unreadable", {QStringLiteral(R"({"body":"no type"})")}},
    };
    // Both cases must end in the same panel. Each round overwrites the history and starts a new
    // page, and the trace names the case that failed.
    for (const auto& [name, history] : cases) {
        SCOPED_TRACE(name);
        store(history);
        start(new NotificationHistoryScreen);
        EXPECT_TRUE(ts::waitFor([&] { return window()->findChild<NoData*>() != nullptr; }));
        EXPECT_TRUE(cardsShown(window()).isEmpty());
    }
}

TEST_F(NotificationScreensTest, CardsTakeNoSpaceWithoutTitleOrBodyAndATimeBeyondTheCalendarIsUnknown)
{
    start(new QWidget);
    PushNotification empty;
    // The cards have no parent widget, so the loop deletes each one itself. Both card types are
    // held through their common base, as the rule of zero height applies to both.
    for (NotificationCard* card :
         {static_cast<NotificationCard*>(new NotificationHistoryTile(empty, QString())),
          static_cast<NotificationCard*>(new OrlenbyNotificationHistoryTile(empty, QString()))}) {
        EXPECT_EQ(card->maximumHeight(), 0);
        delete card;
    }
    PushNotification late;
    late.title = QStringLiteral("Late");
    // The largest 64-bit value lies far beyond the dates that can be formatted, so the card has to
    // fall back to a fixed text. The title is set because a card without title and body would be
    // collapsed.
    late.receivedAt = std::numeric_limits<qint64>::max();
    const std::unique_ptr<NotificationHistoryTile> card(new NotificationHistoryTile(late, QString()));
    EXPECT_TRUE(ts::showsText(card.get(), QStringLiteral("Unknown time")));
}

TEST(NotificationRichText, TakesPicturesOutOfMarkupAndShowsMarkupTooLongToLayOutPlainly)
{
    // Picture sources are listed in document order, whatever their scheme, and their tags leave
    // the markup while the text around them stays.
    const NotificationRichText::SafeHtml safe = NotificationRichText::safeHtml(
        QStringLiteral(R"(<p>Result <img src="file:///etc/passwd"> out <img src="https://cdn.example/a.png"></p>)"));
    EXPECT_EQ(safe.pictures, (QStringList{"file:///etc/passwd", "https://cdn.example/a.png"}));
    EXPECT_FALSE(safe.html.contains(QStringLiteral("<img")));
    EXPECT_TRUE(safe.html.contains(QStringLiteral("Result")));

    // The name contains angle brackets to show that it is escaped before it enters the markup. The
    // markup holds &lt;Asha&gt;, which is drawn as the literal text <Asha>; unescaped, it would be
    // parsed as a tag and vanish from the text.
    const std::unique_ptr<QWidget> html(
        NotificationRichText::build(QStringLiteral("<p>Hi {name}</p>"), {.fontSize = 15}, QStringLiteral("<Asha>")));
    auto* view = qobject_cast<NotificationTextView*>(html.get());
    ASSERT_TRUE(view) << "markup is shown as rich text";
    EXPECT_TRUE(view->markup().contains(QStringLiteral("&lt;Asha&gt;")));
    EXPECT_EQ(view->toPlainText(), QStringLiteral("Hi <Asha>"));

    // The opening tag adds three characters to a run that already has the maximum length, so the
    // whole is three over the limit. The text must then appear unchanged, tag included, in a plain
    // text label.
    const QString tooLong = QStringLiteral("<p>") + QString(NotificationRichText::kMaxMarkupLength, u'x');
    const std::unique_ptr<QWidget> plain(NotificationRichText::build(tooLong, {}, QString()));
    auto* plainLabel = qobject_cast<QLabel*>(plain.get());
    ASSERT_TRUE(plainLabel);
    EXPECT_EQ(plainLabel->textFormat(), Qt::PlainText);
    EXPECT_EQ(plainLabel->text(), tooLong);
}

TEST(NotificationTextView, SizesAndDrawsAsAWordWrappedRichTextLabel)
{
    const char* const markups[] = {
        "<p><b>Live class 7</b> for Asha</p>",
        "<p>Join <i>Quadratic Equations</i> at 6 PM. Notes: <a href=\"https://lindmar.example/n\">chapter 7</a></p>"
        "<p>A second paragraph that wraps onto more lines than one.</p>",
        "Questions? Write to <a style=\"color:#2196F3; text-decoration:none\" href=\"mailto:a@b.example\">"
        "a@b.example</a> or call +91 98765 43210 today, tomorrow or any day this week.",
    };
    const TextStyle style{.color = tk::Color(0xFF757575), .fontSize = 15, .fontWeight = 500};
    for (const char* markup : markups) {
        for (const int width : {90, 180, 400}) {
            SCOPED_TRACE(std::string(markup) + " at " + std::to_string(width));
            const std::unique_ptr<QWidget> built(NotificationRichText::build(QString::fromUtf8(markup), style, {}));
            auto* view = qobject_cast<NotificationTextView*>(built.get());
            ASSERT_TRUE(view);
            // An ordinary QLabel with the same markup, style and wrapping serves as the reference.
            // It takes the markup from the view and not from the table, so both lay out the text
            // after build has processed it.
            QLabel label(view->markup());
            label.setTextFormat(Qt::RichText);
            label.setWordWrap(true);
            applyTextStyle(&label, style);
            const int height = label.heightForWidth(width);
            EXPECT_EQ(view->heightForWidth(width), height);
            // Taller than the text, which then stands in the middle.
            for (QWidget* shown : {static_cast<QWidget*>(&label), static_cast<QWidget*>(view)})
                shown->resize(width, height + 25);
            // Compares the two pictures pixel by pixel, which also catches differences in
            // wrapping, colour and vertical placement that equal heights would hide.
            EXPECT_EQ(view->grab().toImage(), label.grab().toImage());
        }
    }

    // A larger font, as a theme change sets, takes more room at a width
    // already measured.
    const std::unique_ptr<QWidget> view(NotificationRichText::build(QString::fromUtf8(markups[1]), style, {}));
    // This first measurement matters: a height remembered for width 180 must be dropped when the
    // font changes from 15 to 30, or the second call would return the old value.
    const int before = view->heightForWidth(180);
    applyTextStyle(view.get(), {.fontSize = 30});
    EXPECT_GT(view->heightForWidth(180), before);
}

TEST(NotificationTextView, APressAndReleaseOnALinkOpensItAndAPressElsewhereGoesToTheCard)
{
    // Stands in for the card behind the text. Qt hands a mouse press that a child ignores to its
    // parent, so the counter shows which presses the view let through.
    struct Card final : QWidget {
        int presses = 0;
        void mousePressEvent(QMouseEvent*) override { ++presses; }
    } card;
    auto document = std::make_unique<QTextDocument>();
    const QString markup = QStringLiteral(R"(Notes: <a href="https://lindmar.example/n">chapter 7</a>)");
    document->setHtml(markup);
    // The view takes over the document and becomes a child of the card, which deletes it at the
    // end of the test.
    auto* view = new NotificationTextView(std::move(document), markup, false, &card);
    view->resize(300, 40);
    QStringList opened;
    QObject::connect(view, &NotificationTextView::linkActivated, [&](const QString& link) { opened << link; });

    const std::optional<QPoint> link = linkPoint(*view);
    ASSERT_TRUE(link);
    QTest::mouseClick(view, Qt::LeftButton, {}, *link);
    EXPECT_EQ(opened, QStringList{QStringLiteral("https://lindmar.example/n")});
    EXPECT_EQ(card.presses, 0);

    // This point near the top left corner lies ahead of the link text. The press must reach the
    // card, and the list of opened links must stay at one.
    QTest::mouseClick(view, Qt::LeftButton, {}, QPoint(2, 2));
    EXPECT_EQ(opened.size(), 1);
    EXPECT_EQ(card.presses, 1);
}

TEST_F(NotificationScreensTest, ARefusedLinkSaysItCouldNotBeOpened)
{
    store({storedNotification(QStringLiteral("A"), QStringLiteral("<p><a href=\"javascript:alert(1)\">go</a></p>"))});
    start(new NotificationHistoryScreen);
    ASSERT_TRUE(ts::waitFor([&] { return cardsShown(window()).size() == 1; }));
    NotificationTextView* body = nullptr;
    // The window can hold several text views, so the body is recognised by the scheme in its
    // markup.
    for (NotificationTextView* view : window()->findChildren<NotificationTextView*>())
        if (view->markup().contains(QStringLiteral("javascript:")))
            body = view;
    ASSERT_TRUE(body);
    const std::optional<QPoint> link = linkPoint(*body);
    ASSERT_TRUE(link);
    QTest::mouseClick(body, Qt::LeftButton, {}, *link);
    EXPECT_TRUE(shows(QStringLiteral("Could not open javascript:")));
}

TEST_F(NotificationScreensTest, TheBellShowsForItsSwitchOutsideReviewModeWithACappedBadge)
{
    EXPECT_EQ(NotificationButton::badgeText(0), QString());
    EXPECT_EQ(NotificationButton::badgeText(1), QStringLiteral("1"));
    EXPECT_EQ(NotificationButton::badgeText(99), QStringLiteral("99"));
    EXPECT_EQ(NotificationButton::badgeText(100), QStringLiteral("99+"));

    // Replaces the whole remote configuration with one that has just this switch set. It has to
    // run before a button is built, as the buttons below are checked right after construction.
    const auto withSwitch = [](std::optional<QString> value) {
        ConfigurationModel configuration;
        configuration.sections.TOOLBAR_NOTIFICATION = std::move(value);
        fixture::flavor().remoteAppConfig = configuration;
    };
    // A missing value counts as off, the same as "0".
    for (const std::optional<QString>& off : {std::optional<QString>(), std::optional(QStringLiteral("0"))}) {
        withSwitch(off);
        const NotificationButton bell;
        EXPECT_EQ(bell.bell(), nullptr);
    }
    withSwitch(QStringLiteral("1"));
    // The switch is still "1" here, so the bell can be absent for no other reason than the test
    // mode.
    fixture::flavor().testMode = true;
    EXPECT_EQ(NotificationButton().bell(), nullptr);
    fixture::flavor().testMode = false;

    store({storedNotification(QStringLiteral("A")), storedNotification(QStringLiteral("B"))});
    auto* page = new QWidget;
    // The button is built while the switch is on and the test mode is off, and belongs to the
    // page. It stays alive under the history page, so its badge can be followed down to empty.
    auto* bell = new NotificationButton(page);
    start(page);
    ASSERT_TRUE(bell->bell());
    // The count is asked for explicitly; two unread entries in storage give the badge "2".
    bloc().add(LoadNotificationCount{});
    EXPECT_TRUE(ts::waitFor([&] { return bell->shownBadge() == u"2"; }));

    // The bell opens the history, which marks it all read: the badge goes.
    bell->bell()->click();
    EXPECT_TRUE(ts::waitFor([&] { return window()->findChild<NotificationHistoryScreen*>() != nullptr; }));
    EXPECT_TRUE(ts::waitFor([&] { return bell->shownBadge().isEmpty(); }));
}

} // namespace
