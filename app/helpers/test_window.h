#pragma once

#include <QtGlobal>

// When a scheduled test (a timed exam, an OMR sheet, a subjective test, a
// quiz) may be opened, from its start, its end and the present moment, all in
// whole milliseconds since the epoch. One rule for every kind of test; the
// kinds differ only in a window whose two ends are the same instant.
namespace test_window {

enum class EqualEnds {
    // Open at any time, before that instant too (the timed exam, quiz cards).
    alwaysOpen,
    // Open from that instant on, never closing (OMR and subjective tests).
    openFromStart,
};

enum class Verdict { open, notStarted, ended };

// Open while start <= now <= end; an end before the start means no end (open
// from the start on); equal ends follow `equalEnds`. A closed window has not
// started when its start lies ahead, otherwise it has ended.
[[nodiscard]] constexpr Verdict verdict(qint64 start, qint64 end, qint64 now, EqualEnds equalEnds)
{
    const bool equalEndsOpen = start == end && (equalEnds == EqualEnds::alwaysOpen || start <= now);
    const bool open = (start <= now && now <= end) || equalEndsOpen || (now >= start && end < start);
    if (open)
        return Verdict::open;
    return start > now ? Verdict::notStarted : Verdict::ended;
}

} // namespace test_window
