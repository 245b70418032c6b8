/*
 * Reads an audio class record of six required texts and writes it back under the same keys.
 */
#include "app/models/library/audio_data.h"

#include "toolkit/json/json.h"
#include "toolkit/json/strict_reader.h"

AudioData AudioData::fromJson(const tk::Json& json)
{
    const tk::StrictReader read(json);
    // The initialisers run in written order, so with several bad keys the error names the first,
    // "id" before "link".
    return {.id = read.text("id"),
            .link = read.text("link"),
            .title = read.text("title"),
            .dateAndTime = read.text("date_and_time"),
            .liveStatus = read.text("live_status"),
            .downloadLink = read.text("download_link")};
}

tk::Json AudioData::toJson() const
{
    return {{"id", id},
            {"link", link},
            {"title", title},
            {"date_and_time", dateAndTime},
            {"live_status", liveStatus},
            {"download_link", downloadLink}};
}
