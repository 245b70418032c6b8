#pragma once

#include "app/models/courses/all_course_data.h"

#include <QPointer>
#include <QString>
#include <QWidget>

#include <qcoro/qcorotask.h>

#include <memory>
#include <optional>

class QLabel;

namespace tk {
class Timer;
enum class AppLifecycleState;
} // namespace tk

// The free-preview countdown over a live player: "Time remaining" with the
// seconds left of the video's allowance (PreviewManager) and "Buy now". It
// counts down once a second while the app is in front, saves the seconds
// used as it goes and when it is closed, and at 0 leaves the player and opens
// the course so that it can be bought. Invisible until the allowance is read.
class PreviewTimerWidget final : public QWidget {
    Q_OBJECT

public:
    PreviewTimerWidget(QString videoId, std::optional<QString> courseId, QWidget* parent = nullptr);
    ~PreviewTimerWidget() override;
    Q_DISABLE_COPY_MOVE(PreviewTimerWidget)

    [[nodiscard]] bool isActive() const { return m_active; }
    [[nodiscard]] bool isTracking() const { return m_timer != nullptr; }
    [[nodiscard]] int remainingSeconds() const { return m_remaining; }

    // "10 min 0 sec": minutes and seconds without leading zeros.
    [[nodiscard]] static QString formatTime(int seconds);

private:
    void initializePreview();
    void handleLifecycle(tk::AppLifecycleState state);
    void startTracking();
    void stopTracking();
    void tick();
    void persistConsumedTime();
    // One request at a time, and none once the course is known; a failed
    // request may be made again by the next call.
    QCoro::Task<> fetchCourseDataIfNeeded();
    void handleExpired();
    QCoro::Task<> onBuyNowTapped();
    void openHeldCourse(const QWidget* context) const;
    void showRemaining();

    QString m_videoId;
    std::optional<QString> m_courseId;
    std::unique_ptr<tk::Timer> m_timer;
    int m_remaining = 0;
    int m_lastSavedRemaining = 0;
    bool m_active = false;
    std::optional<AllCourseData> m_course;
    bool m_fetching = false;
    QWidget* m_panel = nullptr;
    QLabel* m_time = nullptr;
};
