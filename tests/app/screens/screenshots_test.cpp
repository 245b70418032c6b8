// Pictures of the splash, a message dialog, a bottom sheet, the placeholder
// page in its frame and a dialog holding the focus over a page, as they are
// painted on a real display, for a person to look at. Written to the folder
// named by LINDMAR_SCREENSHOT_DIR; without it the test only paints.

#include "app/blocs/notification/notification_bloc.h"
#include "app/helpers/bottom_sheet_helper.h"
#include "app/helpers/page_route.h"
#include "app/helpers/ui_helper_messages.h"
#include "app/main/dummy_screen.h"
#include "app/models/accounts/sign_in_data.h"
#include "app/models/configuration/configuration_model.h"
#include "app/models/courses/all_course_data.h"
#include "app/models/courses/course_category_data.h"
#include "app/screens/courses/categorized_courses.h"
#include "app/screens/courses/categorized_tab.h"
#include "app/screens/courses/category_courses.h"
#include "app/screens/courses/course_screens.h"
#include "app/screens/courses/linked_courses_screen.h"
#include "app/screens/courses/paid_courses.h"
#include "app/screens/courses/tobrinet_filter_courses.h"
#include "app/screens/custom_scaffold.h"
#include "app/screens/login/login.h"
#include "app/screens/notifications/notification_history_screen.h"
#include "app/screens/onboarding/client_welcome_screens.h"
#include "app/screens/opening/login_options_screen.h"
#include "app/screens/opening/opening.h"
#include "app/screens/otp/otp_authentication.h"
#include "app/screens/sign_up/otp_sign_up.h"
#include "app/screens/sign_up/varnokel_otp_sign_up_registration.h"
#include "app/storage/local_repo.h"
#include "app/storage/local_repo_keys.h"
#include "app/ui/common_app_bar.h"
#include "app/ui/input_field.h"
#include "app/ui/notification_button.h"
#include "app/ui/pin_code_field.h"
#include "app/ui/primary_button.h"
#include "app/ui/tab_pages.h"
#include "app/ui/tiles/orlenby_notification_history_tile.h"
#include "tests/app/screens/app_root_fixture.h"
#include "toolkit/async/detach.h"
#include "toolkit/navigation/route.h"
#include "toolkit/overlay/dialog_route.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QTest>

namespace {

class Screenshots : public fixture::AppRootTest {
protected:
    // Takes the picture at once, with no pause of its own, so a test whose screen needs time to
    // settle has to wait before calling it.
    void capture(const QString& name) { captureWindow(name); }
};

// One running app serves all three pictures: the splash stays as the page underneath, and the
// dialog and then the sheet are opened with it as their context.
TEST_F(Screenshots, SplashDialogAndBottomSheet)
{
    start();
    ASSERT_TRUE(ts::waitFor([&] { return window()->findChild<Splash*>() && window()->isVisible(); }));
    // A condition that is never true turns the wait into a fixed pause of 300 ms, time for the
    // splash to be painted before its picture.
    ts::waitFor([] { return false; }, std::chrono::milliseconds(300));
    capture(QStringLiteral("splash"));

    QWidget* splash = window()->findChild<Splash*>();
    tk::detach(UIHelper::showDialogMessage(splash, QStringLiteral("Your answers have been saved")));
    ASSERT_TRUE(shows(QStringLiteral("Your answers have been saved")));
    capture(QStringLiteral("dialog"));
    // The dialog is taken off before the sheet opens; otherwise it would still be on the navigator
    // beneath the sheet and show in the next picture.
    m_navigator->pop();

    (void)BottomSheetHelper().showCustomBottomSheet(splash, false, [] {
        // Created without a parent and handed over through the return value. The minimum height of
        // 160 gives the sheet a visible body around a single line of text.
        auto* label = new QLabel(QStringLiteral("Choose your language"));
        label->setMinimumHeight(160);
        label->setAlignment(Qt::AlignCenter);
        return label;
    });
    ASSERT_TRUE(shows(QStringLiteral("Choose your language")));
    capture(QStringLiteral("bottom_sheet"));
}

// The password page and each step of the reset, the codes accepted by the
// loopback server.
TEST_F(Screenshots, LoginAndEachResetStep)
{
    // One canned success answers both the account check and the code check, whatever was typed, so
    // the flow can reach its last step with made-up values.
    const auto accepted = ts::FakeReply::json({{"status", 200}, {"message", "done"}});
    server.on("GET", "/api/get/checkemailforresetpassword", accepted);
    server.on("GET", "/api/get/otpverify", accepted);
    // Finds the named field widget and then the line edit inside it. Neither lookup is checked for
    // null, so call it only once the text of that step has been seen on screen.
    const auto fill = [this](const char* name, const QString& text) {
        window()->findChild<QWidget*>(QString::fromLatin1(name))->findChild<QLineEdit*>()->setText(text);
    };
    start(new Login(QStringLiteral("demo.student@lindmar.example.com")));
    ASSERT_TRUE(shows(QStringLiteral("Login to Continue")));
    fill("loginPasswordField", QStringLiteral("lindmar-demo"));
    capture(QStringLiteral("login"));

    // Each reset step follows the same order: click, wait for a text of the next step, fill its
    // field, take the picture. The text waited for here, "Send OTP", is also what the next click
    // needs.
    ASSERT_TRUE(ts::clickText(window(), QStringLiteral("Reset")));
    ASSERT_TRUE(shows(QStringLiteral("Send OTP")));
    fill("resetLoginIdField", QStringLiteral("demo.student@lindmar.example.com"));
    capture(QStringLiteral("reset_1_account"));

    ASSERT_TRUE(ts::clickText(window(), QStringLiteral("Send OTP")));
    ASSERT_TRUE(shows(QStringLiteral("Verify OTP")));
    // Any digits would do, as the loopback server accepts every code.
    fill("resetOtpField", QStringLiteral("1234"));
    capture(QStringLiteral("reset_2_code"));

    ASSERT_TRUE(ts::clickText(window(), QStringLiteral("Verify OTP")));
    ASSERT_TRUE(shows(QStringLiteral("Change Password")));
    fill("resetNewPasswordField", QStringLiteral("new-secret"));
    capture(QStringLiteral("reset_3_new_password"));
}

// The entry form, the login options, the code page with its resend block,
// and both sign-up forms.
TEST_F(Screenshots, SignInEntryCodePageAndSignUpForms)
{
    start(new Opening);
    ASSERT_TRUE(shows(QStringLiteral("Login to continue")));
    capture(QStringLiteral("opening"));

    // Replaces the screen instead of stacking it: clearRoute empties the navigator, so each
    // picture starts from a single page. The current page serves as the context for the move and
    // has to be read anew on every call, because the previous one is gone. The lambda returns
    // nothing, as ASSERT_TRUE requires.
    const auto show = [this](QWidget* screen, const QString& text) {
        moveTo(m_navigator->currentRoute()->content(), screen, {.clearRoute = true});
        ASSERT_TRUE(shows(text));
    };
    show(new LoginOptionsScreen(QStringLiteral("demo.student@lindmar.example.com")), QStringLiteral("Login via:"));
    capture(QStringLiteral("login_options"));

    // "00:60" is the countdown at its start, so seeing it shows that the code page is up and that
    // no time has yet passed on the test's clock.
    show(new OtpAuthentication(QStringLiteral("9812345678"), false), QStringLiteral("00:60"));
    window()->findChild<PinCodeField*>()->setText(QStringLiteral("12"));
    capture(QStringLiteral("otp_countdown"));
    // Moves the test's clock one second beyond the 60 second countdown, which brings up the resend
    // block without a real wait.
    clock.advance(std::chrono::seconds(61));
    capture(QStringLiteral("otp_resend"));

    show(new OtpSignUp(QStringLiteral("9812345678")), QStringLiteral("Select State"));
    capture(QStringLiteral("otp_sign_up"));

    show(new VarnokelOtpSignUpRegistration(QStringLiteral("meera@lindmar.example.com")),
         QStringLiteral("Register Account"));
    capture(QStringLiteral("client_registration"));
}

// A form: a titled input field and a button under it.
QWidget* formWith(const QString& hint, const QString& button)
{
    // Returned without a parent, for the scaffold or the dialog that receives it. The layout is
    // installed on the form, so the field and the button added to it become the form's children.
    auto* form = new QWidget;
    auto* column = new QVBoxLayout(form);
    column->setContentsMargins(20, 20, 20, 20);
    column->setSpacing(16);
    column->addWidget(new InputField({.hintText = hint, .keyboardType = KeyboardType::text}));
    column->addWidget(new PrimaryButton({.onPressed = [] {}, .title = button}));
    // Takes up the spare height, which keeps the field and the button together at the top instead
    // of spread over the page.
    column->addStretch();
    return form;
}

// Stacks three layers, the splash, the placeholder page and a form page, and then opens a dialog
// over the form. Both forms come from formWith, so the page and the dialog each have a line edit
// that could receive the typed text.
TEST_F(Screenshots, PlaceholderPageInItsFrameAndADialogHoldingTheFocus)
{
    start();
    ASSERT_TRUE(ts::waitFor([&] { return window()->findChild<Splash*>() && window()->isVisible(); }));

    auto* placeholder = new DummyScreen;
    (void)m_navigator->push(tk::pageRoute(placeholder));
    // The app bar becomes visible only once the pushed page is shown, so the back arrow is not
    // checked before that.
    ASSERT_TRUE(ts::waitFor([placeholder] { return placeholder->scaffold()->appBar()->isVisible(); }));
    EXPECT_TRUE(placeholder->scaffold()->appBar()->backArrow()->isVisible());
    capture(QStringLiteral("placeholder_screen"));

    auto* page = new CustomScaffold({.body = formWith(QStringLiteral("Phone number"), QStringLiteral("Continue")),
                                     .title = QStringLiteral("Sign in")});
    (void)m_navigator->push(tk::pageRoute(page));
    // Searched from the page and not from the window, so that it cannot pick up a line edit
    // belonging to another page.
    auto* pageField = page->findChild<QLineEdit*>();
    ASSERT_TRUE(ts::waitFor([pageField] { return pageField->isVisible(); }));
    // Gives the page's own field the focus first. Without this the later check would not show that
    // the dialog takes the focus away from the page.
    pageField->setFocus();

    QWidget* dialog = formWith(QStringLiteral("Coupon code"), QStringLiteral("Apply"));
    (void)tk::showDialog(page, dialog);
    auto* dialogField = dialog->findChild<QLineEdit*>();
    ASSERT_TRUE(ts::waitFor([dialogField] { return dialogField->isVisible(); }));
    // The dialog takes the focus, and Tab keeps it there.
    QWidget* dialogRoute = tk::Route::of(dialog);
    // The focus counts as inside when it is on the dialog's route itself or on any widget below
    // it. With no focused widget the answer is false, since isAncestorOf finds no ancestor for
    // null.
    const auto focusInDialog = [this, dialogRoute] {
        QWidget* focused = window()->focusWidget();
        return focused == dialogRoute || dialogRoute->isAncestorOf(focused);
    };
    // Waits, because the focus may move only after the dialog has been shown.
    ASSERT_TRUE(ts::waitFor(focusInDialog));
    // The dialog's form has two controls, a field and a button, so three presses go past both and
    // would reach the page if Tab could leave the dialog. The check follows every press, not just
    // the last.
    for (int press = 0; press < 3; ++press) {
        QTest::keyClick(window()->focusWidget(), Qt::Key_Tab);
        EXPECT_TRUE(focusInDialog());
    }
    // The Tab presses may have left the focus elsewhere in the dialog, so it is put back before
    // typing.
    dialogField->setFocus();
    QTest::keyClicks(dialogField, QStringLiteral("SAVE20"));
    // The page's field must still be empty, which shows that none of the typed letters reached the
    // page under the dialog.
    EXPECT_TRUE(pageField->text().isEmpty());
    capture(QStringLiteral("dialog_focus"));
}

// The catalogue's list pages on the loopback fake: the category chooser, a
// category split by its sub-categories, the exam filter, a category tab of
// the batches page and the linked institutes' courses.
TEST_F(Screenshots, CourseCataloguePages)
{
    // The course screens have to be registered before a page asks the shared factories for one of
    // them.
    addCourseScreens(ScreenFactories::shared());
    QList<AllCourseData> courses;
    // The three courses differ where it matters for the cards: ids 300 to 302, only the second has
    // isPaid "1", and the third has the price "-10" and belongs to two categories in one
    // comma-separated text.
    for (int i = 0; i < 3; ++i) {
        AllCourseData course;
        course.id = std::to_string(300 + i);
        course.courseName = "SSC CGL batch " + std::to_string(i + 1);
        course.examCategory = i == 2 ? "SSC,Banking" : "SSC";
        course.isPaid = i == 1 ? "1" : "0";
        course.price = i == 2 ? "-10" : "1499";
        course.mrp = "2499";
        course.courseFeature1 = "120 recorded lectures";
        course.courseFeature2 = "Weekly mock tests";
        course.folderWiseCourse = "0";
        courses.append(course);
    }
    (void)LocalRepo().setAllCourses(courses);
    // Only the name varies between the chooser's entries; it must be plain Latin-1 text.
    const auto category = [](const char* name) {
        return CourseCategoryData{.id = QStringLiteral("1"), .examCategory = QString::fromLatin1(name)};
    };
    (void)LocalRepo().setCourseCategories({category("SSC"), category("Banking")});
    // Built from the same courses that were just cached, so a page shows the same list whether it
    // reads the storage or the server. Starting from an explicit array keeps the value a list.
    tk::Json list = tk::Json::array();
    for (const AllCourseData& course : courses)
        list.push_back(course.toJson());
    server.on("GET", "/api/get/courselist", ts::FakeReply::json({{"message", "ok"}, {"status", 200}, {"data", list}}));
    server.on("GET", "/api/get/linked_course_list",
              ts::FakeReply::json({{"message", "ok"}, {"status", 200}, {"data", list}}));
    // Two sub-categories, enough to show a category split into more than one part. Their sort keys
    // are sent as text, not as numbers.
    server.on("GET", "/api/get/coursesubcategories_by_exam",
              ts::FakeReply::json({{"status", 200},
                                   {"msg", ""},
                                   {"data",
                                    {{{"sub_exam_category", "Tier 1"}, {"sortingparam", "1"}},
                                     {{"sub_exam_category", "Tier 2"}, {"sortingparam", "2"}}}},
                                   {"message", ""}}));
    // A blank first page; the catalogue pages are then pushed on top of it and none is popped.
    start(new QWidget);
    // Pushes a page, waits for a text that proves its list has arrived, pauses for 300 ms and
    // takes the picture under the given name. The text must come from the data, or the picture
    // could be taken before the list is filled.
    const auto page = [this](QWidget* screen, const QString& text, const QString& name) {
        (void)m_navigator->push(tk::pageRoute(screen));
        ASSERT_TRUE(shows(text));
        ts::waitFor([] { return false; }, std::chrono::milliseconds(300));
        capture(name);
    };
    page(new CategorizedCourses, QStringLiteral("Banking"), QStringLiteral("course_categories"));
    page(new CategorizedTab(QStringLiteral("SSC")), QStringLiteral("SSC CGL batch 1"),
         QStringLiteral("course_category_tabs"));
    page(new TobrinetFilterCourses(QStringLiteral("SSC")), QStringLiteral("SSC CGL batch 1"),
         QStringLiteral("course_exam_filter"));
    page(new LinkedCoursesScreen, QStringLiteral("SSC CGL batch 1"), QStringLiteral("linked_courses"));
    // Handled apart from the helper above, because a tab has to be selected between the page's
    // opening and its picture.
    auto* batches = new PaidCourses;
    (void)m_navigator->push(tk::pageRoute(batches));
    ASSERT_TRUE(shows(QStringLiteral("Batches")));
    // The tabs may not exist yet when the page's title is shown, so they are waited for before the
    // unchecked lookup on the next line.
    ASSERT_TRUE(ts::waitFor([batches] { return batches->findChild<TabPages*>() != nullptr; }));
    // Counted from zero, so this selects the third tab; the wait that follows expects a category's
    // course list to exist.
    batches->findChild<TabPages*>()->setCurrentIndex(2);
    ASSERT_TRUE(ts::waitFor([this] { return window()->findChild<CategoryCourses*>() != nullptr; }));
    ASSERT_TRUE(shows(QStringLiteral("SSC CGL batch 1")));
    ts::waitFor([] { return false; }, std::chrono::milliseconds(300));
    capture(QStringLiteral("course_category_tab_of_batches"));
}

// The notification history with its cards of both designs, the bell with
// its badge, and every client welcome design with the age check.
TEST_F(Screenshots, NotificationScreensAndWelcomeDesigns)
{
    // Both registrations are needed before the loop at the end, which builds its screens by id
    // through the same shared factories.
    addNotificationScreens(ScreenFactories::shared());
    addClientWelcomeScreens(ScreenFactories::shared());
    (void)LocalRepo().setUserData(SignInData{.userid = QStringLiteral("41"), .name = QStringLiteral("Asha")});
    // Counted back from the test's clock, three hours or 10,800 seconds, so the age of the
    // messages does not depend on the day the test is run.
    const QDateTime sent = clock.now().addSecs(-3 * 3600);
    QStringList history;
    // Each pair is a title and a body, picked for different kinds of text: a {name} placeholder
    // with a mail address and a link, HTML markup, and a link beside a phone number.
    const char* const texts[][2] = {
        {"Welcome, {name}!", "Questions? Write to help@lindmar.example or visit https://lindmar.example/help."},
        {"<p><b>Live class at 6 PM</b></p>", "<p>A live doubt session on <i>Quadratic Equations</i>.</p>"},
        {"New test series", "JEE Main mocks are open. Chat on https://wa.me/919876543210 or call +91 98765 43210."},
    };
    // Every message is kept as its own JSON text in a list, the form in which the history is
    // stored and from which the Orlenby cards below are read back.
    for (const auto& [title, body] : texts) {
        PushNotification notification;
        notification.title = QString::fromUtf8(title);
        notification.body = QString::fromUtf8(body);
        notification.receivedAt = sent.toMSecsSinceEpoch();
        history.append(notification.toJson());
    }
    (void)LocalRepo::writeTextList(local_repo_keys::kPushNotifications, history);

    // The configuration is reached through flavor() and outlives this block, so the earlier value,
    // which may be empty, is kept and put back after the bell's picture.
    const std::optional<ConfigurationModel> previousConfiguration = fixture::flavor().remoteAppConfig;
    ConfigurationModel configuration;
    // Set before the notification button is built, so the button finds the setting in place from
    // the start.
    configuration.sections.TOOLBAR_NOTIFICATION = QStringLiteral("1");
    fixture::flavor().remoteAppConfig = configuration;
    // The bell is a child of this plain widget, which has no layout, so it is placed by hand.
    auto* bar = new QWidget;
    auto* bell = new NotificationButton(bar);
    bell->move(20, 20);
    start(bar);
    // The bloc is looked up through the widget, so the bar must already be part of the started
    // app. The event makes it count the stored history, and the three messages written above give
    // the badge "3".
    tk::read<NotificationBloc>(bar).add(LoadNotificationCount{});
    ASSERT_TRUE(ts::waitFor([bell] { return bell->shownBadge() == u"3"; }));
    capture(QStringLiteral("notification_bell"));
    fixture::flavor().remoteAppConfig = previousConfiguration;

    start(new NotificationHistoryScreen);
    ASSERT_TRUE(shows(QStringLiteral("Live class at 6 PM")));
    capture(QStringLiteral("notification_history"));

    // These cards are built directly instead of through a screen, in a plain column. Each is
    // parsed back from the stored JSON text and given the name of the signed-in user.
    auto* orlenby = new QWidget;
    auto* column = new QVBoxLayout(orlenby);
    for (const QString& text : history)
        column->addWidget(new OrlenbyNotificationHistoryTile(PushNotification::fromJson(text), QStringLiteral("Asha")));
    column->addStretch();
    start(orlenby);
    ASSERT_TRUE(shows(QStringLiteral("New test series")));
    capture(QStringLiteral("notification_orlenby_cards"));

    // Each request pairs a screen id with the arguments its factory takes. Two of the designs need
    // colours, one and three of them, wrapped as QVariant in the order listed; the others take
    // none.
    const ScreenRequest designs[] = {
        {ScreenId::HobvarinLoginOnboarding, {}},
        {ScreenId::CorvandelLoginOnboarding, {}},
        {ScreenId::QuillomarStyleOpening, {QVariant::fromValue(tk::Color(0xFF000000))}},
        {ScreenId::MirrowbyStyleOpening,
         {QVariant::fromValue(tk::Color(0xFF0654B1)), QVariant::fromValue(tk::Color(0xFFAEAEAE)),
          QVariant::fromValue(tk::Color(0xFFFFFFFF))}},
        {ScreenId::CaddowmereOnboardingScreen, {}},
        {ScreenId::OrlenbyWelcomeScreen, {}},
        {ScreenId::WendlecrowWelcomeScreen, {}},
        {ScreenId::WendlecrowLoginDisclaimerScreen, {}},
    };
    for (const ScreenRequest& design : designs) {
        start(ScreenFactories::shared().make(design));
        // The designs share no text to wait for, so a visible window and a short pause stand in
        // for it.
        ASSERT_TRUE(ts::waitFor([&] { return window()->isVisible(); }));
        ts::waitFor([] { return false; }, std::chrono::milliseconds(300));
        // The picture is named after the screen's id, so a design added to the list gets its own
        // file without further changes.
        capture(screenName(design.id));
    }
}

} // namespace
