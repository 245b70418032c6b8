#include "app/screens/players/general_video_player.h"

#include "app/helpers/ui_helper_full_screen.h"
#include "app/models/configuration/configuration_model.h"
#include "app/screens/custom_scaffold.h"
#include "app/storage/local_repo.h"
#include "app/ui/loading.h"
#include "app/ui/ratio_box.h"
#include "config/build_settings.h"
#include "platform/player/video_controller_factory.h"
#include "platform/player/video_player_host.h"
#include "toolkit/async/detach.h"

#include <QLabel>
#include <QStackedLayout>

#include <stdexcept>

namespace {

using namespace std::chrono_literals;

constexpr double kGeneralPlayerAspectRatio = 16.0 / 9.0;
// Buffering shorter than this shows no spinner.
constexpr auto kGeneralPlayerBufferingDelay = 4s;

// Red text, centred, in the body style of `pixels`.
QLabel* redCentredText(const QString& text, int pixels, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    label->setStyleSheet(QStringLiteral("color: #F44336; font-size: %1px;").arg(pixels));
    return label;
}

player::VideoPlayerHostSettings generalPlayerSettings(bool autoPlay)
{
    player::VideoPlayerHostSettings settings;
    settings.autoPlay = autoPlay;
    settings.autoInitialize = true;
    settings.aspectRatio = kGeneralPlayerAspectRatio;
    settings.allowPlaybackSpeedChanging = true;
    settings.progressIndicatorDelay = kGeneralPlayerBufferingDelay;
    settings.errorBuilder = [](const QString& error, QWidget* parent) { return redCentredText(error, 14, parent); };
    settings.setWindowFullScreen = &UIHelper::setFullScreen;
    return settings;
}

} // namespace

GeneralVideoPlayer::GeneralVideoPlayer(Properties properties, QWidget* parent)
    : tk::Screen(parent), m_properties(std::move(properties))
{
    tk::detach(prepare());
}

GeneralVideoPlayer::~GeneralVideoPlayer()
{
    // The host draws the controller's picture: it goes first.
    delete m_host;
    if (m_controller)
        m_controller->release();
}

QString GeneralVideoPlayer::mediaReferer()
{
    const std::optional<ConfigurationModel> configuration = LocalRepo().getConfiguration();
    const std::optional<QString> configured =
        configuration ? configuration->basicRemoteConfig.PLAYER_REFERAL_CODE : std::nullopt;
    return configured.value_or(QString::fromUtf8(settings::kDefaultMediaReferer));
}

QCoro::Task<> GeneralVideoPlayer::prepare()
{
    const QPointer<GeneralVideoPlayer> self(this);
    try {
        m_controller =
            player::makeVideoController({QUrl(m_properties.videoUrl), {{QStringLiteral("Referer"), mediaReferer()}}});
    } catch (const std::exception& failure) {
        fail(QString::fromUtf8(failure.what()));
        co_return;
    }
    // Made at once, under the loading indicator: over OpenGL the media opens
    // only once its picture is on screen.
    m_host = new player::VideoPlayerHost(*m_controller, generalPlayerSettings(m_properties.autoPlay));
    showStage();
    // The controller goes with this screen, and with it every wait on it.
    player::VideoController& video = *m_controller;
    try {
        co_await video.initialize();
    } catch (const std::runtime_error& failure) {
        if (self)
            fail(QString::fromUtf8(failure.what()));
        co_return;
    }
    if (!self)
        co_return;
    m_stage = Stage::prepared;
    showStage();
}

void GeneralVideoPlayer::fail(const QString& reason)
{
    m_stage = Stage::failed;
    m_failure = reason;
    showStage();
}

QWidget* GeneralVideoPlayer::build()
{
    m_body = new QWidget;
    m_stack = new QStackedLayout(m_body);
    m_stack->setStackingMode(QStackedLayout::StackAll);
    m_loading = nullptr;
    m_failed = nullptr;
    showStage();
    return new CustomScaffold({.body = m_body, .showAppBar = m_properties.showAppBar, .safeArea = false});
}

void GeneralVideoPlayer::showStage()
{
    if (!m_stack)
        return;
    if (m_host && m_host->parentWidget() == nullptr)
        m_stack->addWidget(new AspectRatioBox(kGeneralPlayerAspectRatio, m_host));
    if (m_stage == Stage::preparing && !m_loading) {
        m_loading = new Loading;
        m_loading->setAutoFillBackground(true);
        m_stack->addWidget(m_loading);
    }
    if (m_stage != Stage::preparing && m_loading)
        delete m_loading;
    if (m_stage == Stage::failed && !m_failed) {
        m_failed = m_properties.failureView
                       ? m_properties.failureView()
                       : redCentredText(QStringLiteral("Failed to load video: ") + m_failure, 16, nullptr);
        m_stack->addWidget(m_failed);
    }
    if (m_host)
        m_host->parentWidget()->setVisible(m_stage != Stage::failed);
    // The newest layer on top.
    for (QWidget* layer : {m_loading.data(), m_failed.data()})
        if (layer)
            layer->raise();
}
