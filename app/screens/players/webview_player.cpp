#include "app/screens/players/webview_player.h"

#include "app/blocs/recorded_player/recorded_player_bloc.h"
#include "app/helpers/ui_helper_messages.h"
#include "app/helpers/ui_helper_orientation.h"
#include "app/models/configuration/configuration_model.h"
#include "app/screens/custom_scaffold.h"
#include "app/screens/players/player_panel_parts.h"
#include "app/screens/players/recorded_video_player.h"
#include "app/screens/players/view_limit_gate.h"
#include "app/storage/local_repo.h"
#include "app/ui/ratio_box.h"
#include "app/ui/text_style_apply.h"
#include "app/web/web_library.h"
#include "platform/player/system_ui.h"
#include "platform/player/video_icon_button.h"
#include "toolkit/navigation/navigator.h"
#include "toolkit/provider/provider_scope.h"
#include "toolkit/time/clock.h"

#include <QDebug>
#include <QGridLayout>
#include <QLabel>
#include <QStackedWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr char32_t kWebViewFullScreenIcon = 0xe5d0;
constexpr char32_t kWebViewExitFullScreenIcon = 0xe5d1;
constexpr int kWebViewToggleSize = 30;
constexpr int kWebViewGap = 10;
constexpr int kWebViewMargin = 12;

using player::DeviceOrientation;
using player::SystemUi;
using player::SystemUiOverlay;

} // namespace

WebViewPlayer::WebViewPlayer(Properties properties, QWidget* parent)
    : tk::Screen(parent),
      m_properties(std::move(properties)),
      m_screenId(RecordedPlayerBloc::nextScreenId()),
      m_startTime(tk::now())
{
    setObjectName(QStringLiteral("WebViewPlayer"));
}

WebViewPlayer::~WebViewPlayer()
{
    if (m_isLandscape) {
        SystemUi::setPreferredOrientations({DeviceOrientation::portraitUp});
        SystemUi::setEnabledOverlays({SystemUiOverlay::top});
    }
    const qint64 watchTime = m_startTime.secsTo(tk::now());
    const VideoPlayerModel& video = m_properties.video;
    if (!m_bloc || !video.courseId || !video.ytFlag)
        return;
    m_bloc->add(UpdateVideoWatchTime{
        .screenId = m_screenId,
        .courseId = *video.courseId,
        .videoId = video.id,
        .ytFlag = *video.ytFlag,
        .watchTime = QString::number(watchTime),
        .currentPosition = QString(),
        .folderWiseCourse = m_properties.isFolderWise ? QStringLiteral("1") : QStringLiteral("0"),
        .videoData = m_properties.videoData.value_or(CourseRecordData{}),
        .courseData = m_properties.courseData.value_or(AllCourseData{}),
    });
}

QWidget* WebViewPlayer::build()
{
    m_bloc = &tk::read<RecordedPlayerBloc>(this);
    const VideoPlayerModel& video = m_properties.video;
    if (video.url.trimmed().isEmpty()) {
        UIHelper::showMessage(this, QStringLiteral("Url is empty"));
        // Closed once the route is in place.
        QTimer::singleShot(0, this, [this] {
            if (tk::Route* route = tk::Route::of(this); route && route->isCurrent())
                tk::Navigator::of(this).pop();
        });
        return new CustomScaffold({.body = new QWidget});
    }
    const std::optional<ConfigurationModel> configuration = LocalRepo().getConfiguration();
    return view_limit_gate::gate(
        this, *m_bloc,
        {.screenId = m_screenId,
         .ask = RecordedVideoPlayer::checksViewLimit(configuration ? &*configuration : nullptr, video),
         .courseId = video.courseId.value_or(QString()),
         .liveCourseId = video.id,
         .ytFlag = video.ytFlag.value_or(QString()),
         // This player always asks as a classic course.
         .folderWiseCourse = false},
        [this](const QString& timeLeft, QWidget* current) {
            if (current && current == m_layouts)
                return current;
            return watchPage(timeLeft);
        });
}

QWidget* WebViewPlayer::watchPage(const QString& timeLeft)
{
    m_webView = webLibrary().makePlayerView({
        .address = QUrl(m_properties.video.url),
        .loadFinished =
            [](bool ok) {
                if (!ok)
                    qDebug() << "WebViewPlayer: the page did not load";
            },
    });
    m_webView->setObjectName(QStringLiteral("webViewPlayerView"));
    m_toggle = player::makeVideoIconButton(kWebViewFullScreenIcon, kWebViewToggleSize, Qt::white, nullptr);
    m_toggle->setObjectName(QStringLiteral("webViewPlayerToggle"));
    connect(m_toggle, &QToolButton::clicked, this, [this] { changeOrientation(); });

    // Normal layout: the 16:9 frame, the title and the time left.
    m_normalFrame = new QWidget;
    (new QGridLayout(m_normalFrame))->setContentsMargins(0, 0, 0, 0);
    auto* normalBody = new QWidget;
    auto* column = new QVBoxLayout(normalBody);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(kWebViewGap);
    column->addWidget(new AspectRatioBox(16.0 / 9.0, m_normalFrame));
    auto* title = new QLabel(m_properties.video.title);
    title->setObjectName(QStringLiteral("webViewPlayerTitle"));
    applyTextStyle(title, {.fontSize = 17, .fontWeight = 700});
    title->setAlignment(Qt::AlignCenter);
    title->setWordWrap(true);
    title->setContentsMargins(kWebViewMargin, 0, kWebViewMargin, 0);
    column->addWidget(title);
    if (!timeLeft.trimmed().isEmpty())
        column->addWidget(player_panel::timeLeftRow(timeLeft));
    column->addStretch();
    m_normalPage = new CustomScaffold({.body = normalBody});

    // Full-page layout: the page alone.
    m_fullPage = new QWidget;
    (new QGridLayout(m_fullPage))->setContentsMargins(0, 0, 0, 0);
    auto* fullPage = new CustomScaffold({.body = m_fullPage, .showAppBar = false});

    auto* layouts = new QStackedWidget;
    layouts->addWidget(m_normalPage);
    layouts->addWidget(fullPage);
    m_layouts = layouts;
    placeView();
    return layouts;
}

void WebViewPlayer::placeView()
{
    QWidget* frame = m_isLandscape ? m_fullPage.data() : m_normalFrame.data();
    auto* grid = static_cast<QGridLayout*>(frame->layout());
    grid->addWidget(m_webView, 0, 0);
    grid->addWidget(m_toggle, 0, 0, Qt::AlignTop | Qt::AlignRight);
    m_toggle->raise();
    static_cast<QStackedWidget*>(m_layouts.data())->setCurrentIndex(m_isLandscape ? 1 : 0);
}

void WebViewPlayer::changeOrientation()
{
    if (UIHelper::getOrientation(this) == tk::Orientation::Landscape) {
        SystemUi::setPreferredOrientations({DeviceOrientation::portraitUp});
        SystemUi::setEnabledOverlays({SystemUiOverlay::top});
    } else {
        SystemUi::setPreferredOrientations({DeviceOrientation::landscapeLeft});
        SystemUi::setEnabledOverlays({SystemUiOverlay::bottom});
    }
    m_isLandscape = !m_isLandscape;
    m_toggle->setText(player::videoIconText(m_isLandscape ? kWebViewExitFullScreenIcon : kWebViewFullScreenIcon));
    if (m_layouts)
        placeView();
}
