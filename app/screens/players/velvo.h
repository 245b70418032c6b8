#pragma once

#include "app/models/courses/all_course_data.h"
#include "app/models/courses/course_record_data.h"
#include "app/models/downloads/course_wise_download_data.h"
#include "app/models/video/video_player_model.h"
#include "app/velvo_player/velvo_config.h"
#include "toolkit/widgets/screen.h"

#include <QDateTime>
#include <QPointer>
#include <QString>
#include <QVariantMap>

#include <qcoro/qcorotask.h>

#include <chrono>
#include <memory>
#include <optional>

class PdfOnPlayerBloc;
class RecordedPlayerBloc;
struct ConfigurationModel;
struct CourseRemoteConfig;

// Plays a video in the native player view: a hosted stream chosen in the
// quality sheet, or a downloaded file or offline playlist. It asks for the
// view limit once, when it opens, shows the layout (MacVelvo) once the video
// may be watched, and jumps to the saved position as soon as the native view
// is there to take the seek. The back action reads the position while the
// native view is still in the window, stores it and reports the watch time
// before the screen goes; a view that answers with an error, or not in time,
// leaves nothing stored and sends no report.
class Velvo final : public tk::Screen {
    Q_OBJECT

public:
    struct Properties {
        // Gives the stream URL when no path is given.
        std::optional<VideoPlayerModel> video;
        // A URL or local path; wins over the model's URL.
        std::optional<QString> videoPath;
        // The path is a local file or playlist.
        bool downloaded = false;
        std::optional<CourseRecordData> videoData;
        bool isFolderWise = false;
        std::optional<AllCourseData> courseData;
    };

    // How long the close waits for the native view's position.
    static constexpr std::chrono::milliseconds kPositionPatience{2000};
    // The saved-position seek is tried again at this pace while the native
    // view has no player ready, for at most kSeekAttempts tries.
    static constexpr std::chrono::milliseconds kSeekRetryInterval{250};
    static constexpr int kSeekAttempts = 40;

    // The native view's configuration: the path or the model's URL, the
    // item's title, the phone number as watermark when the configuration
    // asks for one, and the configured referer (also an empty one) or the
    // default media referer.
    [[nodiscard]] static VelvoConfig velvoConfig(const ConfigurationModel& configuration, const Properties& properties,
                                                 const QString& phoneNumber);
    // Whether the server is asked for the view limit: the configuration
    // switches the limits on and the item has a course id and a ytFlag.
    [[nodiscard]] static bool checksViewLimit(const ConfigurationModel& configuration, const Properties& properties);

    explicit Velvo(Properties properties, QWidget* parent = nullptr);
    ~Velvo() override;
    Q_DISABLE_COPY_MOVE(Velvo)

protected:
    [[nodiscard]] QWidget* build() override;

private:
    [[nodiscard]] QWidget* playerLayout(const QString& timeLeft);
    [[nodiscard]] QWidget* chipRow(const CourseRemoteConfig* course);
    void askViewLimit();
    void clickOnPdf();
    void onViewCreated();
    // The back hook: stores the position and reports, then pops the screen.
    [[nodiscard]] QCoro::Task<bool> closeWithReport();
    void storeAndReport(double position, qint64 watchedSeconds);
    [[nodiscard]] const CourseRecordData* record() const;

    Properties m_properties;
    quint64 m_screenId;
    QDateTime m_startTime;
    CourseWiseDownloadData m_downloadGrouping;
    std::unique_ptr<const ConfigurationModel> m_configuration;
    // Found when the page is built; both outlive the screen.
    RecordedPlayerBloc* m_bloc = nullptr;
    PdfOnPlayerBloc* m_pdfBloc = nullptr;
    bool m_askedViewLimit = false;
    bool m_viewCreated = false;
    bool m_closing = false;
    QPointer<QWidget> m_layout;
};
