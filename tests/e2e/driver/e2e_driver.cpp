#include "app/blocs/notification/notification_bloc.h"
#include "app/config/flavor_config.h"
#include "app/config/screen_factories.h"
#include "app/helpers/page_route.h"
#include "app/models/configuration/configuration_model.h"
#include "app/models/notifications/push_notification.h"
#include "app/storage/local_repo.h"
#include "tests/e2e/driver/e2e_chat_stand_ins.h"
#include "toolkit/async/uncaught_error.h"
#include "toolkit/json/json.h"
#include "toolkit/navigation/navigator_key.h"
#include "toolkit/provider/provider_scope.h"

#include <QtGlobal>

#include <cstring>

namespace {

constexpr char kStoreNotifications[] = "store-notifications:";
constexpr char kPickImage[] = "pick-image:";
constexpr char kRecordVoice[] = "record-voice:";

// What a push receiver would do with the JSON array of notifications after
// the command's prefix: store them and have the bell count them again; this
// desktop receives no push message.
void storeNotifications(QWidget* page, const char* json)
{
    for (const tk::Json& item : tk::parseJson(QString::fromUtf8(json)))
        (void)LocalRepo().addNotification(PushNotification::fromMap(item));
    tk::read<NotificationBloc>(page).add(LoadNotificationCount{});
}

} // namespace

// For the end-to-end tests, which drive App as Lindmar loads it, on the page
// the app's navigator shows: what an outside actor this desktop lacks does (a
// push message arriving, the institute changing its configuration, the
// student in a file dialog or at a microphone), and the one screen no click
// of this flavor reaches, each command saying why it stays. Returns false for
// an unknown command, with no page shown, or when the step failed.
extern "C" Q_DECL_EXPORT bool lindmar_e2e_drive(const char* command)
{
    QWidget* page = tk::rootNavigatorKey().currentContext();
    if (!page || !command)
        return false;
    bool done = false;
    tk::guarded([&] {
        if (std::strcmp(command, "use-classic-test-result") == 0) {
            // Stays: it stands for the institute switching its remote
            // configuration's "TEST_RESULT_NEW_UPDATED_UI" to "0" while the
            // app runs, which no click does; the app reads the
            // configuration only as it starts.
            ConfigurationModel configuration = LocalRepo().getConfiguration().value_or(ConfigurationModel{});
            configuration.testRemoteConfig.TEST_RESULT_NEW_UPDATED_UI = QStringLiteral("0");
            (void)LocalRepo().setConfiguration(configuration);
            FlavorConfig::instance().remoteAppConfig = configuration;
            done = true;
        } else if (std::strcmp(command, "open-video-shorts") == 0) {
            // Stays: the shorts feed has no caller in this flavor. A remote
            // "SHORTS" tile is the `shorts` kind, which opens the
            // current-affairs bytes; the built-in `videoShorts` tile is
            // switched off; and the bottom bar has no "Shorts" tab.
            moveTo(page, ScreenFactories::shared().make({ScreenId::VideoShorts, {0}}));
            done = true;
        } else if (std::strncmp(command, kPickImage, std::strlen(kPickImage)) == 0) {
            // Stays: it stands for the student choosing a picture in the
            // gallery's file dialog ("pick-image:" and the file's path),
            // which the run cannot click through.
            useE2eImagePicker(QString::fromUtf8(command + std::strlen(kPickImage)));
            done = true;
        } else if (std::strncmp(command, kRecordVoice, std::strlen(kRecordVoice)) == 0) {
            // Stays: it stands for the microphone ("record-voice:" and the
            // path of what it would record), which this machine lacks.
            useE2eVoiceRecorder(QString::fromUtf8(command + std::strlen(kRecordVoice)));
            done = true;
        } else if (std::strncmp(command, kStoreNotifications, std::strlen(kStoreNotifications)) == 0) {
            // Stays: it stands for a push message arriving
            // ("store-notifications:" and a JSON array), which this desktop
            // never receives.
            storeNotifications(page, command + std::strlen(kStoreNotifications));
            done = true;
        }
    });
    return done;
}
