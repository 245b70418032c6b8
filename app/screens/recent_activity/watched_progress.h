#pragma once

#include <QString>
#include <QWidget>

#include <optional>

// How far a video has been watched: the fraction for the bar and the time
// left, from the content item's "duration" text (numbers followed by "hr",
// "min" and "sec", each counted once) and its "current_position" in whole
// seconds.
struct WatchedProgressValues final {
    double fraction = 0;
    qint64 remainingSeconds = 0;

    // None without a duration of at least one second.
    [[nodiscard]] static std::optional<qint64> durationSeconds(const QString& duration);
    [[nodiscard]] static WatchedProgressValues of(const QString& duration, const QString& currentPosition);
    // "1 hr 5 mins left", "2 hr left", "1 min left" or "55 mins left"; empty
    // when nothing is left.
    [[nodiscard]] QString label() const;

    friend bool operator==(const WatchedProgressValues&, const WatchedProgressValues&) = default;
};

// The time-left label, right-aligned, over a thin bar filled to the
// fraction.
class WatchedProgress final : public QWidget {
    Q_OBJECT

public:
    WatchedProgress(const QString& duration, const QString& currentPosition, QWidget* parent = nullptr);
    Q_DISABLE_COPY_MOVE(WatchedProgress)

    [[nodiscard]] const WatchedProgressValues& values() const { return m_values; }

private:
    WatchedProgressValues m_values;
};
