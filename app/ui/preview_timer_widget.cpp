#include "app/ui/preview_timer_widget.h"

#include "app/api/network_helper.h"
#include "app/helpers/folder_course_helper.h"
#include "app/helpers/preview_manager.h"
#include "app/helpers/ui_helper_messages.h"
#include "app/ui/primary_button.h"
#include "toolkit/async/detach.h"
#include "toolkit/json/json.h"
#include "toolkit/navigation/navigator.h"
#include "toolkit/time/clock.h"
#include "toolkit/widgets/app_lifecycle.h"

#include <QApplication>
#include <QDebug>
#include <QHBoxLayout>
#include <QLabel>
#include <QTimer>

#include <exception>

namespace {

using namespace std::chrono_literals;

constexpr int kPreviewSaveEvery = 5;
constexpr int kPreviewCourseFetchBelow = 5;

QLabel* previewLabel(const QString& text, const QString& style, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setStyleSheet(style);
    return label;
}

} // namespace

PreviewTimerWidget::PreviewTimerWidget(QString videoId, std::optional<QString> courseId, QWidget* parent)
    : QWidget(parent), m_videoId(std::move(videoId)), m_courseId(std::move(courseId))
{
    if (m_courseId && m_courseId->trimmed().isEmpty())
        m_courseId.reset();
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    m_panel = new QWidget(this);
    m_panel->setObjectName(QStringLiteral("previewTimerPanel"));
    m_panel->setAttribute(Qt::WA_StyledBackground);
    m_panel->setStyleSheet(
        QStringLiteral("#previewTimerPanel { background: rgba(255, 255, 255, 217); border-radius: 8px; }"));
    auto* content = new QHBoxLayout(m_panel);
    content->setContentsMargins(3, 3, 3, 3);
    content->setSpacing(0);
    content->addSpacing(6);
    content->addWidget(previewLabel(QStringLiteral("Time remaining"),
                                    QStringLiteral("font-size: 11px; font-weight: 500; color: #616161;"), m_panel));
    content->addSpacing(6);
    m_time = previewLabel(QString(), QStringLiteral("font-size: 11px; font-weight: bold; color: #F44336;"), m_panel);
    m_time->setObjectName(QStringLiteral("previewTimeRemaining"));
    content->addWidget(m_time);
    content->addSpacing(6);
    content->addWidget(new PrimaryButton({.onPressed = [this] { tk::detach(onBuyNowTapped()); },
                                          .title = QStringLiteral("Buy now"),
                                          .isFullWidth = false,
                                          .fontSize = 12,
                                          .height = 30,
                                          .insets = {.left = 15, .top = 0, .right = 15, .bottom = 0}},
                                         m_panel));
    row->addWidget(m_panel);
    m_panel->hide();
    connect(&tk::AppLifecycle::instance(), &tk::AppLifecycle::stateChanged, this, &PreviewTimerWidget::handleLifecycle);
    // Read once the bar is placed, so that an allowance already spent can
    // leave the player the bar sits in.
    QMetaObject::invokeMethod(this, &PreviewTimerWidget::initializePreview, Qt::QueuedConnection);
}

PreviewTimerWidget::~PreviewTimerWidget()
{
    stopTracking();
}

QString PreviewTimerWidget::formatTime(int seconds)
{
    return QStringLiteral("%1 min %2 sec").arg(seconds / 60).arg(seconds % 60);
}

void PreviewTimerWidget::initializePreview()
{
    const PreviewManager& manager = PreviewManager::instance();
    if (!manager.shouldAllowPlayback(m_videoId, m_courseId)) {
        handleExpired();
        return;
    }
    m_remaining = manager.getRemainingTime(m_videoId, m_courseId);
    m_lastSavedRemaining = m_remaining;
    m_active = true;
    showRemaining();
    m_panel->show();
    startTracking();
}

void PreviewTimerWidget::handleLifecycle(tk::AppLifecycleState state)
{
    if (!m_active)
        return;
    switch (state) {
    case tk::AppLifecycleState::resumed:
        startTracking();
        break;
    case tk::AppLifecycleState::inactive:
    case tk::AppLifecycleState::paused:
        stopTracking();
        break;
    case tk::AppLifecycleState::hidden:
    case tk::AppLifecycleState::detached:
        break;
    }
}

void PreviewTimerWidget::startTracking()
{
    if (m_timer)
        return;
    m_timer = tk::periodic(1s, [this] { tick(); });
}

void PreviewTimerWidget::stopTracking()
{
    if (!m_timer)
        return;
    m_timer->cancel();
    // The expiring tick runs inside this timer: it goes once that is over.
    QTimer::singleShot(0, qApp, [retired = std::shared_ptr<tk::Timer>(std::move(m_timer))] {});
    persistConsumedTime();
}

void PreviewTimerWidget::tick()
{
    --m_remaining;
    showRemaining();
    if (m_remaining % kPreviewSaveEvery == 0)
        persistConsumedTime();
    if (m_remaining <= kPreviewCourseFetchBelow)
        tk::detach(fetchCourseDataIfNeeded());
    if (m_remaining <= 0)
        handleExpired();
}

void PreviewTimerWidget::persistConsumedTime()
{
    const int used = m_lastSavedRemaining - m_remaining;
    if (used <= 0)
        return;
    PreviewManager::instance().incrementConsumedTime(m_videoId, m_courseId, used);
    m_lastSavedRemaining = m_remaining;
}

QCoro::Task<> PreviewTimerWidget::fetchCourseDataIfNeeded()
{
    if (m_course || m_fetching || !m_courseId)
        co_return;
    const QPointer<PreviewTimerWidget> self(this);
    m_fetching = true;
    tk::Json query = tk::Json::object();
    query["id"] = *m_courseId;
    std::optional<AllCourseData> course;
    try {
        const NetworkHelper api;
        course = co_await api.getFolderCourseById(std::move(query));
    } catch (const std::exception& failure) {
        // Not shown: the course stays unknown, and the next call asks again.
        qWarning() << "Free-preview course not fetched:" << failure.what();
    }
    if (!self)
        co_return;
    m_fetching = false;
    if (course)
        m_course = std::move(course);
}

void PreviewTimerWidget::handleExpired()
{
    stopTracking();
    tk::Navigator* navigator = tk::Navigator::maybeOf(this);
    // Only while the bar is still placed over its player.
    if (!navigator || !parentWidget())
        return;
    navigator->pop();
    // The navigator outlives the player this bar goes with.
    openHeldCourse(navigator);
}

QCoro::Task<> PreviewTimerWidget::onBuyNowTapped()
{
    const QPointer<PreviewTimerWidget> self(this);
    co_await fetchCourseDataIfNeeded();
    if (!self || !parentWidget())
        co_return;
    if (!m_course) {
        UIHelper::showMessage(this, QStringLiteral("The course could not be opened right now. Please try again."));
        co_return;
    }
    openHeldCourse(this);
}

void PreviewTimerWidget::openHeldCourse(const QWidget* context) const
{
    if (m_course)
        tk::detach(FolderCourseHelper::openCourse(context, *m_course, QStringLiteral("-1"), false, false));
}

void PreviewTimerWidget::showRemaining()
{
    m_time->setText(formatTime(m_remaining));
}
