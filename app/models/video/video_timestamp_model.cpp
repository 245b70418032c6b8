/*
 * Carries a chapter's texts to and from JSON untouched and interprets only its start, strictly in
 * one method and leniently in the other: " 90.7 " is not whole seconds, yet seeks to 90.
 */
#include "app/models/video/video_timestamp_model.h"

#include "toolkit/json/json.h"
#include "toolkit/json/strict_reader.h"

#include <algorithm>
#include <cmath>
#include <limits>

VideoTimestampModel VideoTimestampModel::fromJson(const tk::Json& json)
{
    const tk::StrictReader read(json);
    return {.fromTime = read.text("from_time"), .toTime = read.text("to_time"), .title = read.text("title")};
}

tk::Json VideoTimestampModel::toJson() const
{
    return {{"from_time", fromTime}, {"to_time", toTime}, {"title", title}};
}

bool VideoTimestampModel::startsOnWholeSeconds() const
{
    // all_of holds for a text with no characters, hence the separate test for an empty one.
    return !fromTime.isEmpty() &&
           std::all_of(fromTime.begin(), fromTime.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

qint64 VideoTimestampModel::startSeconds() const
{
    bool number = false;
    const double seconds = fromTime.trimmed().toDouble(&number);
    // The largest qint64 rounds up to 2^63 as a double, so >= turns away the first value that the
    // cast below could not hold.
    if (!number || !std::isfinite(seconds) || seconds < 0 || seconds >= double(std::numeric_limits<qint64>::max()))
        return 0;
    return qint64(std::floor(seconds));
}
