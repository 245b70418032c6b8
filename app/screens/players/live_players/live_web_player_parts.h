#pragma once

#include "app/models/live/live_video_player_model.h"
#include "app/screens/players/zel_recorded_player.h"
#include "app/web/web_library.h"
#include "toolkit/media/screen_type.h"

#include <QString>
#include <QUrl>

class QColor;
class QWidget;

// What the two live players that play a web page share: the page's options,
// its release, the viewer entry, and the parts around the page.
namespace live_web_player {

// The class's live id: presence, chat, poll and hand-raise key.
[[nodiscard]] QString liveId(const LiveVideoPlayerModel& live);

// Whether `address` may be loaded: a web address (http or https). Anything
// else is logged under `screen` and loads nothing.
[[nodiscard]] bool isLoadable(const QUrl& address, const char* screen);

// A player page for `address`: the media Referer in the headers of the
// app's own loads, and the page's console lines to the client-side log.
[[nodiscard]] PlayerPageOptions pageOptions(QUrl address);

// The viewer entry of the class, set while a player shows it; an empty live
// id has none.
void addViewer(const QString& liveId);
void removeViewer(const QString& liveId);

// The full-screen flag after a layout pass in `orientation`: landscape sets
// it; portrait clears it on a tablet and leaves it elsewhere.
[[nodiscard]] bool fullScreenAfterLayout(ZelRecordedPlayer::ScreenClass screenClass, tk::Orientation orientation,
                                         bool fullScreen);

// Fills `widget` with `colour`.
void setBackground(QWidget* widget, const QColor& colour);
// The white cover with a spinner that hides the page until it has loaded.
[[nodiscard]] QWidget* loadingCover(const QString& name);
// The "Live" badge: a red dot and "Live" in bold.
[[nodiscard]] QWidget* liveBadge();
// The class title in bold black with the hand-raise request control at the
// right end.
[[nodiscard]] QWidget* titleRow(const LiveVideoPlayerModel& live);
// The docked chat panel on white: the badge, the title row, `callBar` when
// given, and the live chat when the class has a live id.
[[nodiscard]] QWidget* chatPanel(const LiveVideoPlayerModel& live, const QString& name, QWidget* callBar = nullptr);
// The live chat drawn over the player, with its input sheet.
[[nodiscard]] QWidget* chatOverlay(const LiveVideoPlayerModel& live);
// The free-preview countdown over the top of the player, counted under the
// class's video id (its id without one) and course.
[[nodiscard]] QWidget* previewTimer(const LiveVideoPlayerModel& live);

} // namespace live_web_player
