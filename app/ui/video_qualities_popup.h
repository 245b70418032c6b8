#pragma once

#include "app/models/courses/all_course_data.h"
#include "app/models/courses/course_record_data.h"
#include "app/models/live/live_video_player_model.h"
#include "app/models/video/course_recorded_download_link.h"
#include "app/models/video/course_recorded_encrypted_link.h"
#include "app/models/video/course_recorded_live_stream_link.h"
#include "app/models/video/recorded_video_quality_model.h"
#include "app/models/video/video_player_model.h"
#include "toolkit/navigation/route_future.h"

#include <QList>
#include <QString>
#include <QWidget>

#include <optional>
#include <utility>

class QualityButton;

// Whether `link` parses as a URI whose path, lower-cased, ends with ".mp4"; a
// query part does not count, and a link that does not parse is not MP4.
[[nodiscard]] bool isMp4Url(const QString& link);

// Whether a live link is a time-shift stream that the time-shift player
// opens: it contains "timeshift" and the stored configuration switches that
// player on. Without a stored configuration the switch counts as off, and the
// link opens as any other live stream.
[[nodiscard]] bool opensTimeShiftPlayer(const QString& link);

// The "Select Quality" sheet: one row per link it is given, and a tap opens
// the player for the chosen link, closing the sheet first. What it lists
// depends on what it is given, in this order: live streams (with a live
// model), a fetched quality list, encrypted links (the sheet's result is the
// chosen plain link), or download links.
class VideoQualitiesPopup final : public QWidget {
    Q_OBJECT

public:
    enum class Mode { live, qualityList, encryptedLinks, downloadLinks };

    struct Properties {
        std::optional<QList<CourseRecordedDownloadLink>> downloadLinks;
        std::optional<QList<RecordedVideoQualityModel>> qualityLinks;
        std::optional<QList<CourseRecordedLiveStreamLink>> liveStreamLinks;
        // The model the chosen link is put into.
        std::optional<VideoPlayerModel> videoPlayerModel;
        // Selects live mode.
        std::optional<LiveVideoPlayerModel> liveVideoPlayerModel;
        std::optional<QList<CourseRecordedEncryptedLink>> encryptedLinks;
        bool folderWiseCourse = false;
        bool isPortrait = false;
        // A download link that is not MP4 opens the native player screen.
        bool allowNativePlayer = false;
        std::optional<CourseRecordData> videoData;
        std::optional<AllCourseData> courseData;
        // Live mode: the live player takes the place of the current route.
        bool replaceRoute = false;
    };

    // Quality label to plain link, one entry per label in the order first
    // seen; a later link of a label replaces the earlier one.
    using QualityLinks = QList<std::pair<QString, QString>>;

    explicit VideoQualitiesPopup(Properties properties, QWidget* parent = nullptr);
    Q_DISABLE_COPY_MOVE(VideoQualitiesPopup)

    // Shows the sheet over `context`; it completes with the chosen plain link
    // in encrypted-links mode, with nothing otherwise.
    static tk::RouteFuture<QString> show(const QWidget* context, Properties properties);

    [[nodiscard]] static Mode modeOf(const Properties& properties);
    [[nodiscard]] Mode mode() const { return modeOf(m_properties); }
    [[nodiscard]] QList<QualityButton*> rows() const;

private:
    void addRow(QLayout* column, const QString& label, std::function<void()> onTap);
    void openDownloadLink(const CourseRecordedDownloadLink& link);
    void openQuality(const RecordedVideoQualityModel& quality);
    void returnEncryptedLink(const CourseRecordedEncryptedLink& link);
    void openLiveStream(const CourseRecordedLiveStreamLink& stream);
    // Deciphers `path`; the cipher's message over the sheet and none when it
    // does not decipher.
    [[nodiscard]] std::optional<QString> decipher(const QString& path) const;
    // Closes the sheet, then opens the recorded video player with `url`.
    void openRecordedPlayer(const QString& url, const QualityLinks& qualityLinks);

    Properties m_properties;
};
