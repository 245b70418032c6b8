#pragma once

#include "toolkit/json/json_fwd.h"

#include <QString>

#include <optional>

// One folder node of a folder course's content tree, as the parent lookup
// answers with it. Every member is a text or none (absent or null); the
// content browser reads `id` and `courseId`, the others are carried as sent.
struct ContentParentData final {
    // The parent folder's id, where the back step leads.
    std::optional<QString> id;
    std::optional<QString> creatorId;
    std::optional<QString> vuid;
    std::optional<QString> title;
    std::optional<QString> description;
    std::optional<QString> liveLink;
    std::optional<QString> link;
    std::optional<QString> image;
    std::optional<QString> status;
    std::optional<QString> type;
    std::optional<QString> liveType;
    std::optional<QString> enable;
    std::optional<QString> parentId;
    // The course the parent folder belongs to.
    std::optional<QString> courseId;
    std::optional<QString> createdAt;
    std::optional<QString> lastModifiedAt;
    std::optional<QString> streamStatus;
    std::optional<QString> eventDate;
    std::optional<QString> room;
    std::optional<QString> drmEnabled;
    std::optional<QString> recordings;
    std::optional<QString> encryptedLinks;
    std::optional<QString> rtmpUrl;
    std::optional<QString> liveHlsUrls;
    std::optional<QString> sortingparam;
    std::optional<QString> appStatus;
    std::optional<QString> testId;
    std::optional<QString> deleted;
    std::optional<QString> uniqueidentity;
    std::optional<QString> videosCount;
    std::optional<QString> filesCount;
    std::optional<QString> testsCount;
    std::optional<QString> duration;
    std::optional<QString> maxPerVideoViews;
    std::optional<QString> maxVideoWatchTime;
    std::optional<QString> recordingType;
    std::optional<QString> savePdf;
    std::optional<QString> dateAndTime;

    // Throws tk::FormatError, naming the member, for a member that is
    // neither a text nor null (the number 3 fails, "3" parses).
    [[nodiscard]] static ContentParentData fromJson(const tk::Json& json);
    // All 38 keys in the order of the fields above, none as null.
    [[nodiscard]] tk::Json toJson() const;

    friend bool operator==(const ContentParentData&, const ContentParentData&) = default;
};
