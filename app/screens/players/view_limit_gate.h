#pragma once

#include <QString>

#include <functional>

class QWidget;
class RecordedPlayerBloc;

// The view limit around a web player's page: the app-wide controller is
// asked once, and its answers for this screen alone decide what shows.
namespace view_limit_gate {

struct Check {
    quint64 screenId = 0;
    // Whether the server is asked at all (RecordedVideoPlayer::checksViewLimit).
    bool ask = false;
    QString courseId;
    QString liveCourseId;
    QString ytFlag;
    bool folderWiseCourse = false;
};

// Sends the check (or the go-ahead without one) and returns the part that
// shows the loading spinner until the video may be watched, then what
// `allowed` makes of the time left (called again for a later answer, with
// the part it made before, which it may keep). On LimitExceeded `screen`
// shows "You have viewed the video too many times" and is closed.
[[nodiscard]] QWidget* gate(QWidget* screen, RecordedPlayerBloc& bloc, const Check& check,
                            std::function<QWidget*(const QString& timeLeft, QWidget* current)> allowed);

} // namespace view_limit_gate
