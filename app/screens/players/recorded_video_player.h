#pragma once

#include "app/models/courses/all_course_data.h"
#include "app/models/courses/course_record_data.h"
#include "app/models/video/video_player_model.h"
#include "toolkit/widgets/screen.h"

#include <QDateTime>
#include <QList>
#include <QPointer>
#include <QString>

#include <memory>
#include <optional>
#include <utility>

class PdfOnPlayerBloc;
class RecordedPlayerBloc;
struct ConfigurationModel;
struct OpenPdfState;
struct VideoRestrictionDataModel;
namespace tk {
class Timer;
}
namespace player {
class VideoController;
class VideoPlayerHost;
struct VideoOption;
} // namespace player

// Plays one recorded video in the app's own player, from its saved (or a
// requested) position, every request carrying the configured Referer. Under
// the player: the title, the report button, the action chips and the
// comments or the chapter list, or the item's PDF in their place while the
// app-wide PDF controller has one open. The view limit is asked once, when the
// page is first built; the page shows only once the video may be watched. A
// quality switch, full screen or a resize replaces or lays out the player
// alone, never the page. On close it stores the position and, for a course
// item, reports the watch time.
class RecordedVideoPlayer final : public tk::Screen {
    Q_OBJECT

public:
    // Quality label to link, in the order the sheet lists them.
    using QualityLinks = QList<std::pair<QString, QString>>;

    struct Properties {
        VideoPlayerModel video;
        // Sent as folder_wise_course "1"/"0" and handed to the panels.
        bool isFolderWise = false;
        // 9:16 instead of 16:9.
        bool isPortrait = false;
        // The content item: enables the chips, the PDF panel and the summary link.
        std::optional<CourseRecordData> videoData;
        QualityLinks qualityLinks;
        std::optional<AllCourseData> courseData;
        // An audio item: no mark-as-complete chip.
        bool isAudio = false;
    };

    // What the panel under the player holds for a configuration (none when
    // none is cached) and the screen's inputs.
    struct PanelPlan {
        bool viewPdf = false;
        bool attemptQuiz = false;
        bool markAsComplete = false;
        // The comments instead of the chapter list.
        bool comments = false;
        friend bool operator==(const PanelPlan&, const PanelPlan&) = default;
    };
    [[nodiscard]] static PanelPlan panelPlan(const ConfigurationModel* configuration, const Properties& properties);
    // Whether the server is asked for the view limit: the configuration
    // switches the limits on and the video has a course id and a ytFlag.
    [[nodiscard]] static bool checksViewLimit(const ConfigurationModel* configuration, const VideoPlayerModel& video);
    // Either text is non-empty.
    [[nodiscard]] static bool isPdfExist(const QString& pdfLink, const QString& pdfLink2);

    explicit RecordedVideoPlayer(Properties properties, QWidget* parent = nullptr);
    ~RecordedVideoPlayer() override;
    Q_DISABLE_COPY_MOVE(RecordedVideoPlayer)

    // Null when no player could be made.
    [[nodiscard]] player::VideoController* controller() const { return m_controller.get(); }
    [[nodiscard]] player::VideoPlayerHost* host() const;
    // The link now playing.
    [[nodiscard]] const QString& selectedQuality() const { return m_selectedQuality; }

    // Plays `link` instead, from the present position in whole seconds. A
    // player that cannot be made for it is logged and the video goes on.
    void changeVideoQuality(const QString& link);
    // The position in whole seconds as decimal text; none before the video is open.
    [[nodiscard]] std::optional<QString> getCurrentPosition() const;

protected:
    [[nodiscard]] QWidget* build() override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void initMainPlayer(std::optional<qint64> startFromInSeconds = std::nullopt, bool qualityUpdate = false);
    void initializeVideoPlayerController();
    // A controller for `link`; throws std::runtime_error when none can be made.
    [[nodiscard]] std::unique_ptr<player::VideoController> makeController(const QString& link) const;
    void placePlayer();
    void askViewLimit();
    [[nodiscard]] QWidget* watchPage();
    [[nodiscard]] QWidget* informationPanel();
    [[nodiscard]] QWidget* chipRow();
    [[nodiscard]] QWidget* pdfPanel(const OpenPdfState& state);
    void clickOnPdf();
    void openPdf(bool second);
    void attemptQuiz();
    void showOptionsSheet(QWidget* context, QList<player::VideoOption> options);
    void showVideoQualitySwitchDialog(QWidget* context);
    void sizeBoxes();
    void reportClose();

    Properties m_properties;
    quint64 m_screenId;
    QDateTime m_startTime;
    std::unique_ptr<const ConfigurationModel> m_configuration;
    QString m_refererHeader;
    QString m_selectedQuality;
    QString m_timeLeft;
    std::unique_ptr<player::VideoController> m_controller;
    // In the player box once the page shows; without a page it has no parent.
    QPointer<player::VideoPlayerHost> m_host;
    // Why no player could be made; shown in the player box.
    QString m_failure;
    // Found when the page is first built; both outlive the screen.
    RecordedPlayerBloc* m_bloc = nullptr;
    PdfOnPlayerBloc* m_pdfBloc = nullptr;
    bool m_askedViewLimit = false;
    // Set while a sheet or a quality switch has left full screen.
    bool m_returnToFullScreen = false;
    int m_qualitySwitches = 0;
    QPointer<QWidget> m_optionsSheet;
    QPointer<QWidget> m_page;
    QPointer<QObject> m_limitListener;
    QPointer<QWidget> m_watchPage;
    QPointer<QWidget> m_playerBox;
    QPointer<QWidget> m_playerFrame;
    QPointer<QWidget> m_panelBox;
    std::unique_ptr<tk::Timer> m_fullScreenReturn;
};
