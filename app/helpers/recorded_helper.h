#pragma once

#include "app/config/screen_factories.h"
#include "app/ui/video_qualities_popup.h"

#include <QString>

#include <qcoro/qcorotask.h>

#include <functional>
#include <memory>
#include <optional>

class ChallengeTokenSource;
class QWidget;
struct AllCourseData;
struct CourseRecordData;

// The entry of recorded-video playback for course content: a tap on a
// recorded item fetches its details (reporting the watch attempt), refuses
// an item still being transcoded, asks how the video is framed when the
// configuration wants it, and opens the player (or the "Select Quality"
// sheet) its link fields call for. It keeps no state: each call is one run.
namespace RecordedHelper {

// Which player an item's details lead to, first that applies, top down.
enum class LinkRule {
    // A hosted item: the sheet with the native player allowed, or the
    // hosted recorded player without download links.
    hosted,
    // DRM stream links fetched, then the sheet.
    streamLinks,
    // The media item's quality list fetched, then the sheet.
    mediaQualities,
    // The sheet over the download links, or in direct mode the recorded player.
    downloadLinks,
    // A Vimeo page in the web-view player.
    vimeo,
    // The video-platform player.
    videoPlatform,
    // "Url is empty".
    noLink,
    // The recorded player on the single download link.
    downloadLink,
    // The embed page in the web-view player.
    embed,
};

// The rule for a details record. Throws CipherError when the file link of
// a Vimeo candidate does not decipher.
[[nodiscard]] LinkRule linkRule(const CourseRecordData& details);

// True when the item lacks a usable pair of single download links: either
// is blank, "0" or "'" (compared as stored, before deciphering).
[[nodiscard]] bool validateDownloadLinks(const CourseRecordData& item);

// What a run shows and opens; standard() uses the app's own pages, tests put
// recorders in their place.
struct Ui {
    std::function<std::shared_ptr<ChallengeTokenSource>(const QWidget* context)> challenge;
    // True when no disclaimer applies or the user agreed to it.
    std::function<QCoro::Task<bool>(const QWidget* context)> showVideoDisclaimer;
    // True for "Portrait", false for "Landscape", none when dismissed.
    std::function<QCoro::Task<std::optional<bool>>(const QWidget* context)> showPlayInPortraitDialog;
    // The "Select Quality" sheet (VideoQualitiesPopup) with these properties.
    std::function<void(const QWidget* context, const VideoQualitiesPopup::Properties& sheet)> qualitySheet;
    // Pushes a player screen.
    std::function<void(const QWidget* context, const ScreenRequest& player)> open;
    std::function<void(const QWidget* context, const QString& text)> message;

    [[nodiscard]] static const Ui& standard();
};

// One run for the tapped `item` of `course`. Every failure ends in a
// message; nothing escapes to the caller.
QCoro::Task<> onVideoClick(const QWidget* context, CourseRecordData item, AllCourseData course, bool folderWise,
                           Ui ui = Ui::standard());

} // namespace RecordedHelper
