/*
 * Plays one video answer and reports how it was watched. The constructor sets up the controller,
 * the host that draws it and a spinner on top, then notes the start time; the first value that is
 * initialized or has an error takes the spinner away. Both the destructor and the app's detached
 * state lead to close(), which reads the figures, takes the player down and sends the report.
 * m_closed makes sure that only the first of them does so.
 */
#include "app/screens/instant_doubts/doubtnut_video_widget.h"

#include "app/api/network_helper.h"
#include "app/helpers/logging_helper.h"
#include "app/helpers/ui_helper_full_screen.h"
#include "app/screens/players/general_video_player.h"
#include "app/ui/loading.h"
#include "platform/player/video_controller_factory.h"
#include "platform/player/video_player_host.h"
#include "toolkit/async/detach.h"
#include "toolkit/async/uncaught_error.h"
#include "toolkit/json/json.h"
#include "toolkit/time/clock.h"
#include "toolkit/widgets/app_lifecycle.h"

#include <QEventLoop>
#include <QLabel>
#include <QStackedLayout>
#include <QTimer>

#include <cmath>
#include <memory>
#include <stdexcept>

namespace {

using namespace std::chrono_literals;

// Buffering shorter than this shows no spinner.
constexpr auto kAnswerBufferingDelay = 4s;
// How long a quitting app waits for the last view's report.
constexpr auto kAnswerReportQuitWait = 3s;
// What the report names as the position when the player has none.
const QString kAnswerNoPosition = QStringLiteral("3");

QLabel* answerErrorText(const QString& error, QWidget* parent)
{
    auto* label = new QLabel(error, parent);
    label->setObjectName(QStringLiteral("answerVideoError"));
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    label->setStyleSheet(QStringLiteral("color: white; background: black;"));
    return label;
}

player::VideoPlayerHostSettings answerPlayerSettings()
{
    player::VideoPlayerHostSettings settings;
    settings.autoPlay = true;
    settings.autoInitialize = true;
    settings.aspectRatio = 16.0 / 9.0;
    settings.progressIndicatorDelay = kAnswerBufferingDelay;
    settings.allowFullScreen = true;
    settings.showPlayButton = true;
    settings.errorBuilder = [](const QString& error, QWidget* parent) { return answerErrorText(error, parent); };
    settings.setWindowFullScreen = &UIHelper::setFullScreen;
    return settings;
}

// Where a quitting app waits for the report.
struct AnswerReportWait {
    QEventLoop loop;
    bool sent = false;
};

// Its outcome is ignored: a failure is logged, never shown nor retried.
QCoro::Task<> sendAnswerViewReport(tk::Json body, std::shared_ptr<AnswerReportWait> wait)
{
    const NetworkHelper api;
    try {
        co_await api.postUpdateView(std::move(body));
    } catch (...) {
        dLog(QStringLiteral("postUpdateView - ") + QString::fromStdString(tk::describeError(std::current_exception())));
    }
    // Reached after a failure too, so a failed report also ends the wait. The flag is needed
    // beside quit(), which has no effect on a loop that is not running yet.
    wait->sent = true;
    wait->loop.quit();
}

} // namespace

DoubtnutVideoWidget::DoubtnutVideoWidget(QString videoUrl, QString viewId, QWidget* parent)
    : QWidget(parent), m_videoUrl(std::move(videoUrl)), m_viewId(std::move(viewId))
{
    setObjectName(QStringLiteral("DoubtnutVideoWidget"));
    m_stack = new QStackedLayout(this);
    m_stack->setStackingMode(QStackedLayout::StackAll);
    initMainPlayer();
    startTimer();
    // On detached the widget may still exist, so the report is sent from here with waiting; the
    // destructor's later call then finds m_closed set.
    connect(&tk::AppLifecycle::instance(), &tk::AppLifecycle::stateChanged, this, [this](tk::AppLifecycleState state) {
        if (state == tk::AppLifecycleState::detached)
            close(true);
    });
}

DoubtnutVideoWidget::~DoubtnutVideoWidget()
{
    close(false);
}

void DoubtnutVideoWidget::initMainPlayer()
{
    try {
        // On failure m_controller and m_host stay null, which videoTime() and close() allow for:
        // the report then carries the fallback position.
        m_controller = player::makeVideoController(
            {QUrl(m_videoUrl), {{QStringLiteral("Referer"), GeneralVideoPlayer::mediaReferer()}}});
    } catch (const std::runtime_error& failure) {
        m_stack->addWidget(answerErrorText(QString::fromUtf8(failure.what()), nullptr));
        return;
    }
    // The host is laid out at once, under the spinner: over OpenGL the
    // media opens only once its picture is on screen.
    m_host = new player::VideoPlayerHost(*m_controller, answerPlayerSettings());
    m_stack->addWidget(m_host);
    m_placeholder = new Loading;
    // All layers of the stack are visible at once, so the spinner needs a filled background to
    // hide the host beneath it.
    m_placeholder->setAutoFillBackground(true);
    m_stack->addWidget(m_placeholder);
    m_placeholder->raise();
    m_opening = m_controller->addListener([this](const player::VideoPlayerValue& value) { showPlayer(value); });
    // The host may have opened it already.
    showPlayer(m_controller->value());
}

void DoubtnutVideoWidget::startTimer()
{
    m_openedAt = tk::monotonic();
}

void DoubtnutVideoWidget::showPlayer(const player::VideoPlayerValue& value)
{
    // An error counts as well as a successful opening, since the error text is drawn by the host
    // under the spinner.
    if (!value.isInitialized && !value.hasError())
        return;
    // The guarded pointer becomes null on deletion, so a second call deletes nothing. Ending the
    // subscription stops later playback changes from coming here.
    delete m_placeholder;
    m_opening = {};
}

QString DoubtnutVideoWidget::videoTime() const
{
    if (!m_controller || !m_controller->value().isInitialized)
        return kAnswerNoPosition;
    // The position is in seconds and is cut down to whole milliseconds: 12.3456 becomes "12345".
    return QString::number(qint64(std::floor(m_controller->value().position * 1000)));
}

void DoubtnutVideoWidget::close(bool quitting)
{
    if (std::exchange(m_closed, true))
        return;
    // Both figures are taken before the teardown, because the position comes from the controller
    // that is released below.
    const QString position = videoTime();
    const qint64 engaged = (tk::monotonic() - m_openedAt).count();
    // The subscription ends first, so that no change during the teardown calls showPlayer().
    m_opening = {};
    // The host draws the controller's picture: it goes first.
    delete m_host;
    if (m_controller)
        m_controller->release();
    tk::Json body = {{"view_id", m_viewId}, {"engage_time", QString::number(engaged)}, {"video_time", position}};
    auto wait = std::make_shared<AnswerReportWait>();
    tk::detach(sendAnswerViewReport(std::move(body), wait));
    // A report that finished at once has already called quit(); entering the loop then would wait
    // out the whole three seconds. The timer is tied to the loop, so it cannot fire on one that is
    // gone.
    if (quitting && !wait->sent) {
        QTimer::singleShot(kAnswerReportQuitWait, &wait->loop, &QEventLoop::quit);
        wait->loop.exec();
    }
}
