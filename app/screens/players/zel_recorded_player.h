#pragma once

#include "app/models/courses/all_course_data.h"
#include "app/models/courses/course_record_data.h"
#include "app/models/downloads/course_wise_download_data.h"
#include "toolkit/widgets/screen.h"

#include <QDateTime>
#include <QPointer>
#include <QSizeF>
#include <QString>
#include <QVariantMap>

#include <functional>
#include <memory>
#include <optional>

class PdfOnPlayerBloc;
class RecordedPlayerBloc;
struct ConfigurationModel;
struct OpenPdfState;

// A recorded video played by the platform's own hosted web player: the
// item's player page (its address followed by its token) in an in-app web
// view, with the item's access cookie and the Referer, under a tap guard
// that keeps the page's corner controls out of reach, the full-screen
// button, a loading cover and the watermark. Below it the title, the action
// chips ("Download Video" among them) and the comments or chapters, or the
// PDF panel. The app reads the page's position only on close (stored and
// reported with the watch time) and sets it only from a chapter tap.
class ZelRecordedPlayer final : public tk::Screen {
    Q_OBJECT

public:
    struct Properties {
        CourseRecordData videoData;
        AllCourseData courseData;
        bool isFolderWise = false;
    };

    enum class ScreenClass { phone, tablet, desktop };
    // Phone for the toolkit's mobile windows; desktop from 1440 by 900 up;
    // tablet between.
    [[nodiscard]] static ScreenClass screenClassOf(QSizeF window);
    // A phone or a tablet enters full screen when not in it; a desktop
    // window only ever leaves it.
    [[nodiscard]] static bool shouldEnterFullScreen(ScreenClass screenClass, bool fullScreen);

    // The page's `currentTime` as the position script gives it: whole
    // seconds as decimal text, a text that is no number as it came, empty
    // for no result.
    [[nodiscard]] static QString positionText(const std::optional<QString>& result);
    // What the close stores and reports of a position text: the whole
    // seconds and the text reported ("73.9" gives 73 and "73"); none for an
    // empty text or one that is no number.
    struct ClosingPosition {
        qint64 seconds = 0;
        QString reported;
        friend bool operator==(const ClosingPosition&, const ClosingPosition&) = default;
    };
    [[nodiscard]] static std::optional<ClosingPosition> closingPosition(const QString& position);
    // The link "Download Video" saves, before any sheet: the one encrypted
    // link deciphered, none when several are to be chosen from, else the
    // item's download link; ".m3u8" is taken out of it. Throws CipherError.
    [[nodiscard]] static std::optional<QString> directDownloadLink(const CourseRecordData& record);

    explicit ZelRecordedPlayer(Properties properties, QWidget* parent = nullptr);
    ~ZelRecordedPlayer() override;
    Q_DISABLE_COPY_MOVE(ZelRecordedPlayer)

    // The QWebEngineView; null until the page may be watched.
    [[nodiscard]] QWidget* webView() const { return m_webView; }
    [[nodiscard]] bool isLoading() const { return m_isLoading; }
    [[nodiscard]] bool isFullScreen() const { return m_isFullScreen; }

    // The page's position (positionText), given to `done`.
    void getCurrentPosition(std::function<void(QString)> done) const;
    void seekToTimestamp(qint64 seconds) const;
    // The full-screen button's tap.
    void toggleFullScreen();

protected:
    [[nodiscard]] QWidget* build() override;
    void resizeEvent(QResizeEvent* event) override;

private:
    [[nodiscard]] QWidget* watchPage();
    [[nodiscard]] QWidget* playerFrame();
    [[nodiscard]] QWidget* attachments();
    [[nodiscard]] QWidget* informationPanel();
    [[nodiscard]] QWidget* pdfPanel(const OpenPdfState& state);
    void enterFullScreen();
    void exitFullScreen();
    void applyFullScreen();
    void sizeTapGuard();
    void onDownloadButtonPressed();
    void saveVideo(const QString& link);
    void navigateToDownloads();
    void reportClose();

    Properties m_properties;
    quint64 m_screenId;
    QDateTime m_startTime;
    CourseWiseDownloadData m_courseWiseDownloadData;
    std::unique_ptr<const ConfigurationModel> m_configuration;
    RecordedPlayerBloc* m_bloc = nullptr;
    PdfOnPlayerBloc* m_pdfBloc = nullptr;
    bool m_isLoading = true;
    bool m_isFullScreen = false;
    QPointer<QWidget> m_webView;
    QPointer<QWidget> m_cover;
    QPointer<QWidget> m_guardLeft;
    QPointer<QWidget> m_guardRight;
    QPointer<QWidget> m_appBar;
    QPointer<QWidget> m_area;
    QPointer<QWidget> m_attachments;
    QPointer<QWidget> m_page;
};
