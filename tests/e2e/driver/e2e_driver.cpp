#include "app/blocs/authentication/authentication_bloc.h"
#include "app/blocs/notification/notification_bloc.h"
#include "app/config/flavor_config.h"
#include "app/config/screen_factories.h"
#include "app/firebase/firebase_helper.h"
#include "app/helpers/page_route.h"
#include "app/helpers/test_helper.h"
#include "app/helpers/ui_helper_messages.h"
#include "app/models/configuration/configuration_model.h"
#include "app/models/live/chat_data.h"
#include "app/models/notifications/push_notification.h"
#include "app/models/tests/test_series_data.h"
#include "app/screens/courses/my_courses.h"
#include "app/screens/courses/paid_courses.h"
#include "app/screens/custom_scaffold.h"
#include "app/storage/local_repo.h"
#include "app/ui/ratio_box.h"
#include "app/ui/test_card_parts.h"
#include "app/ui/test_title_card.h"
#include "platform/firebase/database/value_listener.h"
#include "tests/e2e/driver/e2e_free_preview.h"
#include "tests/e2e/driver/e2e_result_opening.h"
#include "toolkit/async/uncaught_error.h"
#include "toolkit/json/json.h"
#include "toolkit/navigation/navigator_key.h"
#include "toolkit/provider/provider_scope.h"
#include "toolkit/text/dart_text.h"

#include <QVBoxLayout>
#include <QVariant>
#include <QtGlobal>

#include <cstring>

namespace {

constexpr char kStoreNotifications[] = "store-notifications:";
constexpr char kOpenSeriesTests[] = "open-series-tests:";
constexpr char kOpenTestById[] = "open-test-by-id:";
constexpr char kOpenDemoVideo[] = "open-demo-video:";
constexpr char kOpenTestResult[] = "open-test-result:";
constexpr char kOpenFreePreview[] = "open-free-preview:";

// What a folder course's overview will do with its demo video: the general
// player inline, in a 16:9 box at the top of a page.
void openDemoVideo(QWidget* page, const char* url)
{
    auto* overview = new QWidget;
    overview->setObjectName(QStringLiteral("demoVideoPage"));
    auto* column = new QVBoxLayout(overview);
    auto* player =
        ScreenFactories::shared().make({ScreenId::GeneralVideoPlayer, {QString::fromUtf8(url), false, true}});
    player->setObjectName(QStringLiteral("demoVideo"));
    column->addWidget(new AspectRatioBox(16.0 / 9.0, player));
    column->addStretch(1);
    moveTo(page, overview);
}

constexpr char kOpenTestCard[] = "open-test-card:";

// What the tests of a series will show: the card of the test record in the
// JSON after the command's prefix, in a bought series, on a page of its own.
void openTestCard(QWidget* page, const char* json)
{
    const TestTitleData test = TestTitleData::fromJson(tk::parseJson(QString::fromUtf8(json)));
    auto* list = new QWidget;
    auto* column = new QVBoxLayout(list);
    column->addWidget(new TestTitleCard({.test = test,
                                         .thumbnail = QString(),
                                         .bought = true,
                                         .subjectId = QStringLiteral("-1"),
                                         .seriesId = tk::dartText(test.testSeriesId)}));
    column->addStretch();
    moveTo(page, new CustomScaffold({.body = list, .title = QStringLiteral("Tests")}));
}

// What a push receiver would do with the JSON array of notifications after
// the command's prefix: store them and have the bell count them again; this
// desktop receives no push message.
void storeNotifications(QWidget* page, const char* json)
{
    for (const tk::Json& item : tk::parseJson(QString::fromUtf8(json)))
        (void)LocalRepo().addNotification(PushNotification::fromMap(item));
    tk::read<NotificationBloc>(page).add(LoadNotificationCount{});
}

// What a series list does with a series of one subject, given the JSON
// object {"series": the series record, "subject_id": its subject}: open the
// series' tests for that subject.
void openSeriesTests(QWidget* page, const char* json)
{
    const tk::Json request = tk::parseJson(QString::fromUtf8(json));
    const TestSeriesData series = TestSeriesData::fromJson(request.at("series"));
    const QString title = test_card::shownValue(series.title);
    moveTo(page,
           ScreenFactories::shared().make({ScreenId::MainTestTitle,
                                           {test_card::shownValue(series.logo), title, QVariant::fromValue(series),
                                            test_card::shownValue(request.at("subject_id")), false}}));
}

// What the help chat will do with its live query: every value shows the
// newest message, here as a message on the page on screen. One follower for
// the process; a second command replaces it.
void followHelpChat()
{
    static std::unique_ptr<firebase::ValueListener> follower;
    follower = FirebaseHelper().chatStream(LocalRepo().getUserId());
    QObject::connect(follower.get(), &firebase::ValueListener::valueChanged, follower.get(),
                     [](const firebase::DataSnapshot& snapshot) {
                         tk::guarded([&] {
                             const QList<ChatData> messages = FirebaseHelper::chatMessages(snapshot);
                             QWidget* shown = tk::rootNavigatorKey().currentContext();
                             if (!messages.isEmpty() && shown)
                                 UIHelper::showMessage(shown, messages.constLast().userComment.value_or(QString()));
                         });
                     });
}

} // namespace

// For the end-to-end tests, which drive App as Lindmar loads it: the steps
// whose screens (the drawer's "Settings", the help chat's live list, the home tiles "My Courses ", "Paid Batches",
// "Saved Questions", "Shorts", the free classes and the workshops) are not built yet, done as those screens will do
// them, on the page the app's navigator shows; the notifications a push receiver would have stored
// ("store-notifications:" and a JSON array); a series' tests as the series lists open them ("open-series-tests:" and a
// JSON object); a test item of a bought course as the course content opens it ("open-test-by-id:" and the test's id); a
// folder course's demo video playing inline ("open-demo-video:" and its address); and a test's card in a bought series
// ("open-test-card:" and a JSON test record); the classic result screen chosen as the remote configuration would
// choose it ("use-classic-test-result"); a computed result on its result screen ("open-test-result:" and a JSON
// object, see e2e_result_opening.h);
// a live player's free preview ("open-free-preview:" and the stream's address, see e2e_free_preview.h). Returns false
// for an unknown command, with no page shown, or when the
// step failed.
extern "C" Q_DECL_EXPORT bool lindmar_e2e_drive(const char* command)
{
    QWidget* page = tk::rootNavigatorKey().currentContext();
    if (!page || !command)
        return false;
    bool done = false;
    tk::guarded([&] {
        if (std::strcmp(command, "open-my-courses") == 0) {
            moveTo(page, new MyCourses);
            done = true;
        } else if (std::strcmp(command, "open-batches") == 0) {
            moveTo(page, new PaidCourses);
            done = true;
        } else if (std::strcmp(command, "open-free-classes") == 0) {
            moveTo(page,
                   ScreenFactories::shared().make({ScreenId::FreeCourses, {QStringLiteral("Free Classes"), true}}));
            done = true;
        } else if (std::strcmp(command, "open-workshops") == 0) {
            moveTo(page, ScreenFactories::shared().make({ScreenId::WorkshopScreen, {QStringLiteral("Workshops")}}));
            done = true;
        } else if (std::strcmp(command, "open-saved-questions") == 0) {
            moveTo(page, ScreenFactories::shared().make(
                             {.id = ScreenId::SavedQuestionsScreen, .arguments = {QStringLiteral("Saved Questions")}}));
            done = true;
        } else if (std::strcmp(command, "use-classic-test-result") == 0) {
            // What the remote configuration's "TEST_RESULT_NEW_UPDATED_UI" "0" selects.
            ConfigurationModel configuration = LocalRepo().getConfiguration().value_or(ConfigurationModel{});
            configuration.testRemoteConfig.TEST_RESULT_NEW_UPDATED_UI = QStringLiteral("0");
            (void)LocalRepo().setConfiguration(configuration);
            FlavorConfig::instance().remoteAppConfig = configuration;
            done = true;
        } else if (std::strcmp(command, "open-video-shorts") == 0) {
            moveTo(page, ScreenFactories::shared().make({ScreenId::VideoShorts, {0}}));
            done = true;
        } else if (std::strcmp(command, "follow-help-chat") == 0) {
            followHelpChat();
            done = true;
        } else if (std::strcmp(command, "logout") == 0) {
            tk::read<AuthenticationBloc>(page).add(LogoutUser{.context = page});
            done = true;
        } else if (std::strncmp(command, kOpenSeriesTests, std::strlen(kOpenSeriesTests)) == 0) {
            openSeriesTests(page, command + std::strlen(kOpenSeriesTests));
            done = true;
        } else if (std::strncmp(command, kOpenTestById, std::strlen(kOpenTestById)) == 0) {
            // What a bought course's content router does with a test item.
            TestHelper::openTest(page, true, QString::fromUtf8(command + std::strlen(kOpenTestById)), QString());
            done = true;
        } else if (std::strncmp(command, kOpenDemoVideo, std::strlen(kOpenDemoVideo)) == 0) {
            openDemoVideo(page, command + std::strlen(kOpenDemoVideo));
            done = true;
        } else if (std::strncmp(command, kOpenTestCard, std::strlen(kOpenTestCard)) == 0) {
            openTestCard(page, command + std::strlen(kOpenTestCard));
            done = true;
        } else if (std::strncmp(command, kOpenTestResult, std::strlen(kOpenTestResult)) == 0) {
            openE2eTestResult(page, QString::fromUtf8(command + std::strlen(kOpenTestResult)));
            done = true;
            done = true;
        } else if (std::strncmp(command, kOpenFreePreview, std::strlen(kOpenFreePreview)) == 0) {
            openE2eFreePreview(page, command + std::strlen(kOpenFreePreview));
            done = true;
        } else if (std::strncmp(command, kStoreNotifications, std::strlen(kStoreNotifications)) == 0) {
            storeNotifications(page, command + std::strlen(kStoreNotifications));
            done = true;
        }
    });
    return done;
}
