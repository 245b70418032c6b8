#pragma once

#include "app/models/courses/all_course_data.h"
#include "app/models/courses/course_record_data.h"
#include "app/models/video/video_player_model.h"
#include "toolkit/widgets/screen.h"

#include <QDateTime>
#include <QPointer>

#include <optional>

class QLabel;
class QToolButton;
class RecordedPlayerBloc;

// A video that lives on a web page (an item's embed link or a Vimeo link),
// in an in-app web view loaded with no extra headers. The page plays on its
// own; the screen only frames it: a 16:9 frame with the title and the time
// the view limit leaves under it, or the page alone (the full-page toggle).
// The view limit is asked once (always as a classic course); on close the
// wall-clock watch time is reported without a position.
class WebViewPlayer final : public tk::Screen {
    Q_OBJECT

public:
    struct Properties {
        // `url`: the page, plain; `title`; `id`, `courseId` and `ytFlag`
        // for the limit check and the report.
        VideoPlayerModel video;
        // Sent as folder_wise_course "1"/"0" with the report.
        bool isFolderWise = false;
        std::optional<CourseRecordData> videoData;
        std::optional<AllCourseData> courseData;
    };

    explicit WebViewPlayer(Properties properties, QWidget* parent = nullptr);
    ~WebViewPlayer() override;
    Q_DISABLE_COPY_MOVE(WebViewPlayer)

    // The QWebEngineView; null until the page may be watched.
    [[nodiscard]] QWidget* webView() const { return m_webView; }
    [[nodiscard]] bool isLandscape() const { return m_isLandscape; }
    // The full-page toggle.
    void changeOrientation();

protected:
    [[nodiscard]] QWidget* build() override;

private:
    [[nodiscard]] QWidget* watchPage(const QString& timeLeft);
    void placeView();

    Properties m_properties;
    quint64 m_screenId;
    QDateTime m_startTime;
    RecordedPlayerBloc* m_bloc = nullptr;
    bool m_isLandscape = false;
    QString m_timeLeft;
    QPointer<QWidget> m_webView;
    QPointer<QToolButton> m_toggle;
    // The page's two layouts; the web view moves between their frames.
    QPointer<QWidget> m_normalFrame;
    QPointer<QWidget> m_normalPage;
    QPointer<QWidget> m_fullPage;
    QPointer<QWidget> m_layouts;
};
