#include "app/screens/players/recorded_video_player.h"

#include "app/blocs/pdf_on_player/pdf_on_player_bloc.h"
#include "app/blocs/recorded_player/recorded_player_bloc.h"
#include "app/config/flavor_config.h"
#include "app/helpers/page_route.h"
#include "app/helpers/ui_helper_full_screen.h"
#include "app/helpers/ui_helper_messages.h"
#include "app/helpers/ui_helper_noe.h"
#include "app/models/configuration/configuration_model.h"
#include "app/models/video/video_timestamp_model.h"
#include "app/screens/common_comments_screen/common_comments_screen.h"
#include "app/screens/custom_scaffold.h"
#include "app/screens/players/general_video_player.h"
#include "app/screens/players/player_panel_parts.h"
#include "app/storage/local_repo.h"
#include "app/ui/loading.h"
#include "app/ui/player_action_sheet.h"
#include "app/ui/ratio_box.h"
#include "app/ui/report_content_button.h"
#include "app/ui/text_style_apply.h"
#include "app/ui/video_timestamp.h"
#include "app/ui/watermark.h"
#include "platform/player/standard_video_controls.h"
#include "platform/player/video_controller_factory.h"
#include "platform/player/video_icon_button.h"
#include "platform/player/video_player_host.h"
#include "toolkit/async/detach.h"
#include "toolkit/navigation/navigator.h"
#include "toolkit/navigation/route.h"
#include "toolkit/overlay/bottom_sheet_route.h"
#include "toolkit/provider/provider_scope.h"
#include "toolkit/text/dart_text.h"
#include "toolkit/time/clock.h"
#include "toolkit/widgets/bloc_builder.h"
#include "toolkit/widgets/bloc_listener.h"

#include <QDebug>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>
#include <QVariant>

#include <cmath>
#include <stdexcept>

namespace {

using namespace std::chrono_literals;

constexpr double kRecordedPortraitRatio = 9.0 / 16.0;
constexpr double kRecordedLandscapeRatio = 16.0 / 9.0;
constexpr double kRecordedBoxFraction = 0.75;
constexpr int kRecordedGap = 10;
constexpr int kRecordedSummaryLift = 100;
constexpr auto kRecordedReturnToFullScreen = 500ms;
constexpr char32_t kPlaybackQualityIcon = 0xe896;
const QColor kSelectedQualityColor(0x21, 0x96, 0xF3);

// The player's error in place of the picture: black text, centred, on a
// light face so it can be read over the black player.
QWidget* recordedErrorView(const QString& error, QWidget* parent)
{
    auto* label = new QLabel(error, parent);
    label->setObjectName(QStringLiteral("recordedVideoError"));
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    label->setAutoFillBackground(true);
    label->setStyleSheet(QStringLiteral("color: black; background: #EEEEEE; padding: 12px;"));
    return label;
}

} // namespace

using player_panel::recordText;

RecordedVideoPlayer::PanelPlan RecordedVideoPlayer::panelPlan(const ConfigurationModel* configuration,
                                                              const Properties& properties)
{
    const CourseRecordData* record = properties.videoData ? &*properties.videoData : nullptr;
    const player_panel::ChipPlan chips =
        player_panel::chipPlan(configuration ? &configuration->courseRemoteConfig : nullptr, record,
                               !properties.isAudio && properties.courseData);
    return {.viewPdf = chips.viewPdf,
            .attemptQuiz = chips.attemptQuiz,
            .markAsComplete = chips.markAsComplete,
            .comments = configuration && isOn(configuration->courseRemoteConfig.SHOW_CHAT_IN_RECORDED_VIDEOS)};
}

bool RecordedVideoPlayer::checksViewLimit(const ConfigurationModel* configuration, const VideoPlayerModel& video)
{
    return configuration && configuration->enableCheckVideoLimits && video.courseId && video.ytFlag;
}

bool RecordedVideoPlayer::isPdfExist(const QString& pdfLink, const QString& pdfLink2)
{
    return !UIHelper::isStringNOE(pdfLink) || !UIHelper::isStringNOE(pdfLink2);
}

RecordedVideoPlayer::RecordedVideoPlayer(Properties properties, QWidget* parent)
    : tk::Screen(parent),
      m_properties(std::move(properties)),
      m_screenId(RecordedPlayerBloc::nextScreenId()),
      m_startTime(tk::now())
{
    setObjectName(QStringLiteral("RecordedVideoPlayer"));
    initMainPlayer();
}

RecordedVideoPlayer::~RecordedVideoPlayer()
{
    reportClose();
}

player::VideoPlayerHost* RecordedVideoPlayer::host() const
{
    return m_host;
}

void RecordedVideoPlayer::reportClose()
{
    // Read first: the position goes with the player.
    const std::optional<QString> position = getCurrentPosition();
    delete m_host;
    // The page and its listener go before the report, whose states they would take.
    delete m_page;
    delete m_limitListener;
    if (m_controller)
        m_controller->release();
    const qint64 watchTime = m_startTime.secsTo(tk::now());
    if (!position)
        return;
    const VideoPlayerModel& video = m_properties.video;
    (void)LocalRepo().setVideoWatchTime(video.id, position->toLongLong());
    if (!m_properties.videoData || !m_properties.courseData || !m_bloc)
        return;
    m_bloc->add(UpdateVideoWatchTime{
        .screenId = m_screenId,
        .courseId = video.courseId.value_or(QString()),
        .videoId = video.id,
        .ytFlag = video.ytFlag.value_or(QString()),
        .watchTime = QString::number(watchTime),
        .currentPosition = *position,
        .folderWiseCourse = m_properties.isFolderWise ? QStringLiteral("1") : QStringLiteral("0"),
        .videoData = *m_properties.videoData,
        .courseData = *m_properties.courseData,
    });
}

std::optional<QString> RecordedVideoPlayer::getCurrentPosition() const
{
    if (!m_controller || !m_controller->value().isInitialized)
        return std::nullopt;
    return QString::number(qint64(std::floor(m_controller->value().position)));
}

std::unique_ptr<player::VideoController> RecordedVideoPlayer::makeController(const QString& link) const
{
    return player::makeVideoController({QUrl(link), {{QStringLiteral("Referer"), m_refererHeader}}});
}

void RecordedVideoPlayer::initializeVideoPlayerController()
{
    if (std::optional<ConfigurationModel> configuration = LocalRepo().getConfiguration())
        m_configuration = std::make_unique<const ConfigurationModel>(std::move(*configuration));
    m_refererHeader = GeneralVideoPlayer::mediaReferer();
    const VideoPlayerModel& video = m_properties.video;
    m_selectedQuality = video.isDrm.value_or(false) && video.streamLink ? *video.streamLink : video.url;
    try {
        m_controller = makeController(m_selectedQuality);
    } catch (const std::runtime_error& failure) {
        m_failure = QString::fromUtf8(failure.what());
    }
}

void RecordedVideoPlayer::initMainPlayer(std::optional<qint64> startFromInSeconds, bool qualityUpdate)
{
    if (!qualityUpdate)
        initializeVideoPlayerController();
    if (!m_controller)
        return;
    const std::optional<qint64> start =
        startFromInSeconds ? startFromInSeconds : LocalRepo().getVideoWatchTime(m_properties.video.id);

    player::VideoPlayerHostSettings settings;
    settings.autoPlay = true;
    settings.autoInitialize = true;
    settings.startAt = double(start.value_or(0));
    settings.aspectRatio = m_properties.isPortrait ? kRecordedPortraitRatio : kRecordedLandscapeRatio;
    settings.progressIndicatorDelay = 1s;
    settings.allowPlaybackSpeedChanging = true;
    settings.controlsBackground = Qt::black;
    settings.iconColor = Qt::white;
    settings.showPlayButton = true;
    // The watermark under the standard controls.
    settings.customControls = [](player::VideoPlayerHost& host, QWidget* parent) -> QWidget* {
        auto* layers = new QWidget(parent);
        auto* grid = new QGridLayout(layers);
        grid->setContentsMargins(0, 0, 0, 0);
        grid->addWidget(new player::StandardVideoControls(host, layers), 0, 0);
        auto* watermark = new Watermark(false, layers);
        watermark->lower();
        return layers;
    };
    settings.orientationsOnEnterFullScreen = {player::DeviceOrientation::landscapeLeft,
                                              player::DeviceOrientation::landscapeRight};
    settings.orientationsAfterFullScreen = {player::DeviceOrientation::portraitUp};
    settings.optionsBuilder = [this](QWidget* context, QList<player::VideoOption> options) {
        showOptionsSheet(context, std::move(options));
    };
    settings.additionalOptions = [this] {
        return QList<player::VideoOption>{{QStringLiteral("Playback quality"), kPlaybackQualityIcon,
                                           [this](QWidget* sheet) { showVideoQualitySwitchDialog(sheet); }}};
    };
    settings.errorBuilder = &recordedErrorView;
    settings.setWindowFullScreen = &UIHelper::setFullScreen;
    m_host = new player::VideoPlayerHost(*m_controller, std::move(settings));
    m_host->setObjectName(QStringLiteral("recordedVideoHost"));
    placePlayer();
}

void RecordedVideoPlayer::placePlayer()
{
    if (!m_playerBox)
        return;
    delete m_playerFrame;
    const double ratio = m_properties.isPortrait ? kRecordedPortraitRatio : kRecordedLandscapeRatio;
    if (m_host)
        m_playerFrame = new AspectRatioBox(ratio, m_host);
    else
        m_playerFrame = recordedErrorView(QStringLiteral("Failed to load video: ") + m_failure, nullptr);
    m_playerBox->layout()->addWidget(m_playerFrame);
}

void RecordedVideoPlayer::changeVideoQuality(const QString& link)
{
    try {
        const std::optional<QString> position = getCurrentPosition();
        // Made before the old one goes, so a link that gets no player leaves the video playing.
        std::unique_ptr<player::VideoController> next = makeController(link);
        m_selectedQuality = link;
        ++m_qualitySwitches;
        if (m_host && m_host->isFullScreen()) {
            m_host->exitFullScreen();
            m_returnToFullScreen = true;
        }
        delete m_host;
        if (m_controller)
            m_controller->release();
        m_controller = std::move(next);
        initMainPlayer(position ? std::optional<qint64>(position->toLongLong()) : std::nullopt, true);
        if (m_optionsSheet) {
            tk::Navigator& navigator = tk::Navigator::of(m_optionsSheet);
            if (navigator.currentRoute() && navigator.currentRoute()->isAncestorOf(m_optionsSheet))
                navigator.pop();
        }
        if (m_returnToFullScreen) {
            m_returnToFullScreen = false;
            m_fullScreenReturn = tk::singleShot(kRecordedReturnToFullScreen, [this] {
                if (m_host)
                    m_host->enterFullScreen();
            });
        }
    } catch (const std::exception& failure) {
        qWarning().noquote() << QStringLiteral("Error changing video quality: ") + QString::fromUtf8(failure.what());
    }
}

void RecordedVideoPlayer::showOptionsSheet(QWidget* context, QList<player::VideoOption> options)
{
    // The sheets open on the page; full screen would cover them.
    if (m_host && m_host->isFullScreen()) {
        m_host->exitFullScreen();
        m_returnToFullScreen = true;
    }
    QList<PlayerActionSheet::Action> actions;
    for (const player::VideoOption& option : options)
        actions.append({.title = option.title, .iconGlyph = option.iconGlyph, .onTap = option.onTap});
    auto* sheet = new PlayerActionSheet(std::nullopt, actions);
    sheet->setObjectName(QStringLiteral("recordedOptionsSheet"));
    m_optionsSheet = sheet;
    tk::detach([](QPointer<RecordedVideoPlayer> self, tk::RouteFuture<void> closed, int switches) -> QCoro::Task<> {
        co_await closed;
        // Back to full screen when the sheet closed without a quality switch, which returns there itself.
        if (self && self->m_returnToFullScreen && self->m_qualitySwitches == switches && self->m_host) {
            self->m_returnToFullScreen = false;
            self->m_host->enterFullScreen();
        }
    }(this, tk::showModalBottomSheet(context ? context : this, sheet), m_qualitySwitches));
}

void RecordedVideoPlayer::showVideoQualitySwitchDialog(QWidget* context)
{
    QList<PlayerActionSheet::Action> actions;
    for (const auto& [label, link] : m_properties.qualityLinks) {
        const bool selected = link == m_selectedQuality;
        actions.append({.title = label,
                        .color = selected ? kSelectedQualityColor : QColor(0x42, 0x42, 0x42),
                        .checked = selected,
                        .onTap = [this, link = link](QWidget* sheet) {
                            tk::Navigator::of(sheet).pop();
                            changeVideoQuality(link);
                        }});
    }
    auto* sheet = new PlayerActionSheet(QStringLiteral("Select playback quality"), actions);
    sheet->setObjectName(QStringLiteral("recordedQualitySheet"));
    (void)tk::showModalBottomSheet(context ? context : this, sheet);
}

void RecordedVideoPlayer::askViewLimit()
{
    if (m_askedViewLimit)
        return;
    m_askedViewLimit = true;
    const VideoPlayerModel& video = m_properties.video;
    if (!checksViewLimit(m_configuration.get(), video)) {
        m_bloc->add(ViewVideoWithoutRestriction{.screenId = m_screenId});
        return;
    }
    m_bloc->add(CheckVideoRestriction{.screenId = m_screenId,
                                      .courseId = *video.courseId,
                                      .liveCourseId = video.id,
                                      .ytFlag = *video.ytFlag,
                                      .folderWiseCourse = m_properties.isFolderWise});
}

QWidget* RecordedVideoPlayer::build()
{
    m_bloc = &tk::read<RecordedPlayerBloc>(this);
    m_pdfBloc = &tk::read<PdfOnPlayerBloc>(this);
    const quint64 id = m_screenId;
    const auto ownState = [id](const RecordedPlayerState&, const RecordedPlayerState& state) {
        return std::visit([id](const auto& own) { return own.screenId == id; }, state);
    };
    m_limitListener = new tk::BlocListener<RecordedPlayerState>(
        *m_bloc,
        [this](const RecordedPlayerState& state) {
            if (!std::holds_alternative<LimitExceeded>(state))
                return;
            UIHelper::showMessage(this, QStringLiteral("You have viewed the video too many times"));
            tk::Navigator::of(this).pop();
        },
        ownState, this);
    m_page = new tk::BlocBuilder<RecordedPlayerState>(
        *m_bloc,
        [this, id](const RecordedPlayerState& state, QWidget* current) -> QWidget* {
            const auto* allowed = std::get_if<CanViewVideo>(&state);
            if (!allowed || allowed->screenId != id)
                return new CustomScaffold({.body = new Loading});
            if (current && current == m_watchPage)
                return current;
            m_timeLeft = allowed->data.timeLeft;
            m_watchPage = watchPage();
            return m_watchPage;
        },
        ownState);
    askViewLimit();
    return m_page;
}

QWidget* RecordedVideoPlayer::watchPage()
{
    auto* column = new QWidget;
    auto* list = new QVBoxLayout(column);
    list->setContentsMargins(0, 0, 0, 0);
    list->setSpacing(kRecordedGap);
    m_playerBox = new QWidget;
    m_playerBox->setObjectName(QStringLiteral("recordedPlayerBox"));
    (new QVBoxLayout(m_playerBox))->setContentsMargins(0, 0, 0, 0);
    list->addWidget(m_playerBox);
    m_panelBox =
        new tk::BlocBuilder<PdfOnPlayerState>(*m_pdfBloc, [this](const PdfOnPlayerState& state, QWidget*) -> QWidget* {
            if (const auto* open = std::get_if<OpenPdfState>(&state))
                return pdfPanel(*open);
            return informationPanel();
        });
    m_panelBox->setObjectName(QStringLiteral("recordedPanelBox"));
    list->addWidget(m_panelBox);
    list->addStretch();
    placePlayer();
    sizeBoxes();

    auto* scroll = new QScrollArea;
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setWidget(column);
    return new CustomScaffold({.body = scroll});
}

void RecordedVideoPlayer::resizeEvent(QResizeEvent* event)
{
    tk::Screen::resizeEvent(event);
    sizeBoxes();
}

void RecordedVideoPlayer::sizeBoxes()
{
    // Three quarters of the window's height each, the list's whole width.
    const int height = int(window()->height() * kRecordedBoxFraction);
    for (QWidget* box : {m_playerBox.data(), m_panelBox.data()})
        if (box)
            box->setFixedHeight(height);
}

QWidget* RecordedVideoPlayer::informationPanel()
{
    const VideoPlayerModel& video = m_properties.video;
    const PanelPlan plan = panelPlan(m_configuration.get(), m_properties);
    auto* panel = new QWidget;
    panel->setObjectName(QStringLiteral("recordedInformationPanel"));
    auto* column = new QVBoxLayout(panel);
    column->setContentsMargins(12, 0, 12, 0);
    column->setSpacing(8);

    auto* titleRow = new QHBoxLayout;
    auto* title = new QLabel(video.title);
    title->setObjectName(QStringLiteral("recordedVideoTitle"));
    applyTextStyle(title, {.fontSize = 15, .fontWeight = 600});
    title->setWordWrap(true);
    title->setMaximumHeight(title->fontMetrics().lineSpacing() * 2);
    titleRow->addWidget(title, 1);
    titleRow->addWidget(new ReportContentButton);
    column->addLayout(titleRow);

    if (!m_timeLeft.trimmed().isEmpty())
        column->addWidget(player_panel::timeLeftRow(m_timeLeft));
    column->addWidget(chipRow());

    const CourseRecordData* record = m_properties.videoData ? &*m_properties.videoData : nullptr;
    if (plan.comments) {
        column->addWidget(new CommonCommentsScreen({.threadId = record ? recordText(record->id) : QString(),
                                                    .isFolderCourse = m_properties.isFolderWise}),
                          1);
    } else {
        column->addWidget(new VideoTimestamp(video.courseId.value_or(QString()), video.id, m_properties.isFolderWise,
                                             [this](const VideoTimestampModel& chapter) {
                                                 if (m_controller)
                                                     m_controller->seekTo(double(chapter.startSeconds()));
                                             }),
                          1);
    }

    // The summary button over the panel, centred, 100 above its bottom.
    return player_panel::withSummaryButton(panel, record ? recordText(record->lectureSummaryUrl) : QString(),
                                           kRecordedSummaryLift, Qt::AlignHCenter);
}

QWidget* RecordedVideoPlayer::chipRow()
{
    const PanelPlan plan = panelPlan(m_configuration.get(), m_properties);
    return player_panel::chipRow(
        {.viewPdf = plan.viewPdf, .attemptQuiz = plan.attemptQuiz, .markAsComplete = plan.markAsComplete},
        {.viewPdf = [this] { clickOnPdf(); }, .attemptQuiz = [this] { attemptQuiz(); }},
        m_properties.videoData ? &*m_properties.videoData : nullptr,
        m_properties.courseData ? &*m_properties.courseData : nullptr);
}

void RecordedVideoPlayer::clickOnPdf()
{
    const QPointer<RecordedVideoPlayer> self(this);
    player_panel::choosePdf(this, *m_properties.videoData, [self](bool second) {
        if (self)
            self->openPdf(second);
    });
}

void RecordedVideoPlayer::openPdf(bool second)
{
    const CourseRecordData& record = *m_properties.videoData;
    m_pdfBloc->add(OpenPdfEvent{.pdfLink = recordText(second ? record.pdfLink2 : record.pdfLink)});
}

void RecordedVideoPlayer::attemptQuiz()
{
    if (m_controller)
        m_controller->pause();
    player_panel::attemptQuiz(this, *m_properties.videoData);
}

QWidget* RecordedVideoPlayer::pdfPanel(const OpenPdfState& state)
{
    return player_panel::pdfPanel(
        state, player_panel::downloadGrouping(m_properties.courseData),
        m_properties.videoData ? &*m_properties.videoData : nullptr, [this] { m_pdfBloc->add(ClosePdfEvent{}); },
        QStringLiteral("recorded"));
}
