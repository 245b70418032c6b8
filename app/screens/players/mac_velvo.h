#pragma once

#include "app/models/configuration/course_remote_config.h"
#include "app/models/courses/course_record_data.h"
#include "app/models/downloads/course_wise_download_data.h"
#include "app/velvo_player/velvo_config.h"
#include "toolkit/widgets/app_kit_view.h"
#include "toolkit/widgets/screen.h"

#include <QPoint>
#include <QPointer>
#include <QString>
#include <QVariantMap>

#include <functional>
#include <optional>

class QToolButton;
struct OpenPdfState;
struct VideoTimestampModel;

// The native player screen's layout for a desktop window: the native view at
// 16:9 on the left, a round floating button over it that the user can drag
// anywhere inside the layout, and a side panel on the right that the button
// opens and closes. The panel shows the PDF the app-wide PDF controller holds
// open, or the video's title, time left, action chips and its comments or
// chapters. Opening or closing the panel only narrows or widens the player:
// the native view stays, with its player.
class MacVelvo final : public tk::Screen {
    Q_OBJECT

public:
    // Builds the action chips for the course section of the configuration
    // (none when there is none).
    using ChipRowBuilder = std::function<QWidget*(const CourseRemoteConfig*)>;

    struct Properties {
        VelvoConfig configuration;
        // The switches of the panel.
        std::optional<CourseRemoteConfig> courseSettings;
        ChipRowBuilder chipRow;
        std::optional<CourseRecordData> videoData;
        // A local file or playlist: no time left.
        bool downloaded = false;
        // None counts as false.
        std::optional<bool> folderWiseCourse;
        // Where the PDF viewer files a download.
        CourseWiseDownloadData downloadGrouping;
        // The watch time the view limit leaves.
        std::optional<QString> timeLeft;
        // Gets the engine's id of the native view once it exists.
        tk::PlatformViewCreatedCallback onViewCreated;
    };

    static constexpr QPoint kInitialButtonPosition{20, 20};
    static constexpr int kButtonSize = 40;

    explicit MacVelvo(Properties properties, QWidget* parent = nullptr);
    Q_DISABLE_COPY_MOVE(MacVelvo)

    [[nodiscard]] bool isPanelOpen() const { return m_panelOpen; }
    // The floating button's top-left, from this layout's top-left.
    [[nodiscard]] QPoint buttonPosition() const { return m_buttonPosition; }

    void togglePanel();
    // Brings the floating button to rest with its top-left at `topLeft`
    // (from this layout's top-left), kept wholly inside the layout.
    void dropButton(QPoint topLeft);

    // Seeks the native view to the chapter's start ("from_time" read as a
    // decimal number, 0 when it is none), logging whether it did.
    static void seekToChapter(const VideoTimestampModel& chapter);
    // The seconds a chapter starts at.
    [[nodiscard]] static double chapterStart(const VideoTimestampModel& chapter);

protected:
    [[nodiscard]] QWidget* build() override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    [[nodiscard]] QWidget* sidePanel();
    [[nodiscard]] QWidget* informationColumn();
    [[nodiscard]] QWidget* pdfColumn(const OpenPdfState& state);
    void showPanelState();

    Properties m_properties;
    bool m_panelOpen = false;
    QPoint m_buttonPosition = kInitialButtonPosition;
    QPointer<QWidget> m_row;
    QPointer<QWidget> m_playerArea;
    QPointer<QWidget> m_panel;
    QPointer<QToolButton> m_button;
};
