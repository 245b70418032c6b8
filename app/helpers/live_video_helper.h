#pragma once

#include "app/config/screen_request.h"
#include "app/helpers/page_route.h"
#include "app/helpers/recorded_helper.h"
#include "app/ui/video_qualities_popup.h"

#include <QList>
#include <QString>

#include <qcoro/qcorotask.h>

#include <functional>
#include <memory>

class ChallengeTokenSource;
class QWidget;
struct CourseLiveData;

// The one way into a live class: the class cards, the chats' live-class
// bubble and the redirection page of deep links and notifications all end
// here. A tap checks that the student may watch, fetches the class's current
// details (reporting the watch attempt), stops on the class's status and
// opens the screen its kind and stream call for. It keeps no state: each call
// is one run.
namespace LiveVideoHelper {

// True when the recording links are unusable; the recorded flow's rule.
using RecordedHelper::validateDownloadLinks;

// Where a run was started from: a tapped push message or the notification
// history make every screen it opens take the place of the current route.
struct Road {
    bool fromNotificationHistory = false;
    bool fromPushNotification = false;

    // How a screen the run opens changes the stack.
    [[nodiscard]] MoveToOptions navigation() const
    {
        return {.pushReplacement = fromNotificationHistory || fromPushNotification};
    }
};

// One entry of the "Select Player" sheet: its label, and the screen a tap
// opens once the sheet has closed.
struct PlayerChoice {
    QString label;
    ScreenRequest screen;
    MoveToOptions navigation;
};

// What a run shows and opens; standard() uses the app's own pages, tests put
// recorders in their place.
struct Ui {
    std::function<std::shared_ptr<ChallengeTokenSource>(const QWidget* context)> challenge;
    // The "Select Quality" sheet (VideoQualitiesPopup) in its live mode.
    std::function<void(const QWidget* context, const VideoQualitiesPopup::Properties& sheet)> qualitySheet;
    // The "Select Player" sheet with these entries, in order.
    std::function<void(const QWidget* context, const QList<PlayerChoice>& choices)> playerPicker;
    // Hands a meeting to the meeting app: its id and password as the server
    // sends them (enciphered).
    std::function<void(const QWidget* context, const QString& meetingId, const QString& password)> openMeetingApp;
    // Opens a screen of the app.
    std::function<void(const QWidget* context, const ScreenRequest& screen, MoveToOptions navigation)> open;
    std::function<void(const QWidget* context, const QString& text)> message;

    [[nodiscard]] static const Ui& standard();
};

// The text of the error a refused or failed run ends with.
inline constexpr char kUnexpectedError[] = "Encountered unexpected error";

// The end of a refused or failed run: from a push message the app goes back
// to Home with every route below it removed; otherwise it throws a
// std::runtime_error with kUnexpectedError, which ends the run. Callers that
// wait for the run catch it; the others leave it to the uncaught-error
// reporting.
void handleExceptions(const QWidget* context, bool fromPushNotification, const Ui& ui = Ui::standard());

// One run for the tapped `clicked` class. The class may be watched when it
// is bought, free, or a preview whose allowance is not used up; a record
// that carries no purchase state of the server's (one made from a chat
// message or by the redirection page) has that test on the fetched details
// instead. Completes once a screen or sheet is open or the run has stopped;
// fails as handleExceptions says.
QCoro::Task<> videoClick(const QWidget* context, CourseLiveData clicked, bool folderWise, Road road = {},
                         Ui ui = Ui::standard());

} // namespace LiveVideoHelper
