#pragma once

#include "app/models/downloads/course_wise_download_data.h"
#include "toolkit/json/json_fwd.h"

#include <QString>

#include <optional>

// One downloaded video or PDF as the download lists keep it; joined with the
// download manager's task by `downloadLink`. Compares by value over all its
// members.
struct DownloadObject {
    // The content id (video id, PDF item id).
    QString id;
    // The title shown on the card.
    QString name;
    // The thumbnail's address (videos); "" when none was stored.
    QString imageLink;
    // The address that was downloaded: the join key with the task.
    QString downloadLink;
    // "VIDEO" or "PDF".
    QString type;
    // The downloaded file's full path.
    QString savedPath;
    // Kept for the record's form: written as given ("0" when empty), and
    // always "0" once read back.
    QString saveFlag = QStringLiteral("0");
    // 0 when created, 100 once marked complete; stored as decimal text.
    int progress = 0;
    // The offline playlist unpacked from a zip download.
    std::optional<QString> m3u8Path;
    // The hosted video's stream version, as text.
    std::optional<QString> zelVersion;
    CourseWiseDownloadData courseWiseDownloadData;

    // Throws tk::FormatError for a required key missing or of another kind,
    // or a progress that is not a decimal integer. A progress stored as a JSON
    // integer (the first download lists' form) reads too.
    [[nodiscard]] static DownloadObject fromJson(const tk::Json& json);
    // The keys in the order id, name, imageLink, downloadLink, type,
    // savedPath, saveFlag, progress, m3u8Path, courseWiseDownloadData,
    // zelVersion; an absent playlist or version as null.
    [[nodiscard]] tk::Json toJson() const;

    void markAsComplete() { progress = 100; }

    friend bool operator==(const DownloadObject&, const DownloadObject&) = default;
};
