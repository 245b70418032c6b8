/*
 * Turns the countdown state into a stored JSON object and back. Reading checks kinds, not values:
 * current is not compared with the length of remaining_ms.
 */
#include "app/models/tests/exam_clock_record.h"

#include "toolkit/json/format_error.h"
#include "toolkit/json/json.h"
#include "toolkit/json/json_kind.h"
#include "toolkit/json/strict_reader.h"

#include <string>

namespace {

QList<qint64> remainingTimes(const tk::Json& list)
{
    // raw checks no kind and gives null for an absent key, so a missing list is refused here too.
    if (!list.is_array())
        throw tk::FormatError("expected a list, got " + std::string(tk::describeKind(list)), "remaining_ms");
    QList<qint64> times;
    times.reserve(qsizetype(list.size()));
    for (std::size_t index = 0; index < list.size(); ++index) {
        // Checked before get, which would cut 1.5 to 1. The error names the element: a bad third
        // entry is "remaining_ms[2]".
        if (!list[index].is_number_integer())
            throw tk::FormatError("expected an integer, got " + std::string(tk::describeKind(list[index])),
                                  "remaining_ms[" + std::to_string(index) + "]");
        times.push_back(list[index].get<qint64>());
    }
    return times;
}

} // namespace

ExamClockRecord ExamClockRecord::fromJson(const tk::Json& json)
{
    const tk::StrictReader read(json);
    return {.remainingMs = remainingTimes(read.raw("remaining_ms")),
            .current = read.integer("current"),
            .paused = read.boolean("paused"),
            .networkTimeMs = read.integer("network_time_ms")};
}

tk::Json ExamClockRecord::toJson() const
{
    // Starts as an array so that an empty list is written as [], not as null, which remainingTimes
    // refuses.
    tk::Json times = tk::Json::array();
    for (const qint64 time : remainingMs)
        times.push_back(time);
    return {{"remaining_ms", std::move(times)},
            {"current", current},
            {"paused", paused},
            {"network_time_ms", networkTimeMs}};
}
