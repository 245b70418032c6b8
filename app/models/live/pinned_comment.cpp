/*
 * Reads a pinned message leniently, so that one odd member doesn't lose the whole message, and
 * writes it back with numbers turned into texts.
 */
#include "app/models/live/pinned_comment.h"

#include "toolkit/json/json.h"
#include "toolkit/json/lenient_reader.h"

namespace {

// A text, or a whole number as its decimal text.
std::optional<QString> pinnedText(const tk::Json& value)
{
    if (value.is_string())
        return value.get<QString>();
    // The number -1 becomes "-1", which lets isFromAdmin compare texts alone. A fractional number
    // such as 1.5 is no integer and reads as absent.
    if (value.is_number_integer())
        return QString::number(value.get<qint64>());
    return std::nullopt;
}

tk::Json pinnedJson(const std::optional<QString>& text)
{
    return text ? tk::Json(*text) : tk::Json();
}

} // namespace

PinnedComment PinnedComment::fromJson(const tk::Json& json)
{
    const tk::LenientReader read(json);
    // The time has no absent state, so a missing or unusable one becomes the empty text, which
    // postedAtMs turns into 0.
    return {.postedAt = pinnedText(read.raw("postedAt")).value_or(QString()),
            .userId = pinnedText(read.raw("userId")),
            .userName = pinnedText(read.raw("userName")),
            .pinstatus = pinnedText(read.raw("pinstatus")),
            .image = read.text("image"),
            .userComment = pinnedText(read.raw("userComment")),
            .type = read.text("type"),
            .userFlag = pinnedText(read.raw("userFlag")),
            .url = read.text("url")};
}

tk::Json PinnedComment::toJson() const
{
    return {{"postedAt", postedAt},
            {"userId", pinnedJson(userId)},
            {"userName", pinnedJson(userName)},
            {"pinstatus", pinnedJson(pinstatus)},
            {"image", image},
            {"userComment", pinnedJson(userComment)},
            {"type", type},
            {"userFlag", pinnedJson(userFlag)},
            {"url", url}};
}

qint64 PinnedComment::postedAtMs() const
{
    // The flag tells a real number from a failed conversion: "1500" gives 1500, while "12.5" and
    // the empty text give 0.
    bool whole = false;
    const qint64 ms = postedAt.toLongLong(&whole);
    return whole ? ms : 0;
}
