#pragma once

#include "app/models/live/live_video_player_model.h"

#include <QList>
#include <QString>
#include <Qt>

class FirebaseHelper;
class QWidget;

namespace player {
class VideoController;
}

// What the live players built on the platform's own streams share: the
// class's live id, the viewer entry, the preview bar, the full-screen layers
// and the panel under the video.
namespace live_player {

// The model's recordingSchedule: the key of the chat, the polls, the hand
// raise and the viewer entry; empty when absent.
[[nodiscard]] QString liveIdOf(const LiveVideoPlayerModel& model);

// Lists the student as a viewer of the class while it lives. An empty live
// id names no entry: nothing is written. A write that cannot be made is
// logged; the class plays on.
class ViewerEntry final {
public:
    explicit ViewerEntry(QString liveId);
    ~ViewerEntry();
    ViewerEntry(const ViewerEntry&) = delete;
    ViewerEntry& operator=(const ViewerEntry&) = delete;

private:
    void writeViewerEntry(void (*write)(const FirebaseHelper& database, const QString& liveId)) const;

    QString m_liveId;
};

// The layer of the player's box with the free-preview bar across its top,
// counting under the model's videoId (its id without one) and courseId;
// null unless the model is a preview.
[[nodiscard]] QWidget* previewLayer(const LiveVideoPlayerModel& model);

// Shown over the video in full screen only: the quick poll 300 points below
// the top and, when the class has a live id, the chat panel with its toggle
// at `chatToggle` and the input sheet. New parentless widgets.
[[nodiscard]] QList<QWidget*> fullScreenLayers(const LiveVideoPlayerModel& model, Qt::Alignment chatToggle);

// Under the video: the live badge, the call bar's place (silencing `video`
// while the student speaks, when given), the title with the hand-raise
// button and, when the class has a live id, the chat panel filling the rest.
// A new parentless widget.
[[nodiscard]] QWidget* classPanel(const LiveVideoPlayerModel& model, player::VideoController* video);

} // namespace live_player
