#include "platform/player/video_time_text.h"

#include <cmath>

namespace player {

QString videoTimeText(double seconds)
{
    const qint64 total = std::isfinite(seconds) && seconds > 0 ? qint64(seconds) : 0;
    const auto twoDigits = [](qint64 value) { return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0')); };
    const QString minutesAndSeconds = twoDigits(total / 60 % 60) + QLatin1Char(':') + twoDigits(total % 60);
    const qint64 hours = total / 3600;
    return hours > 0 ? twoDigits(hours) + QLatin1Char(':') + minutesAndSeconds : minutesAndSeconds;
}

} // namespace player
