#pragma once

#include "toolkit/json/json_fwd.h"

#include <QDateTime>
#include <QString>

// One post of the posts feed: a picture, a title and an HTML description
// pointing to something in the app.
struct FeedData final {
    QString id;
    QString courseId;
    // Carried only: the feed keeps the server's order.
    QString sortingparam;
    QString title;
    QString language;
    QString imageUrl;
    // The kind of target; decides what a tap opens.
    QString itemType;
    // The target course, folder course or recorded video.
    QString itemId;
    // The target of YouTube and web posts.
    QString url;
    QDateTime addedOn;
    // The playable link of a recorded-video post.
    QString videoUrl;
    // HTML.
    QString description;

    // Throws tk::FormatError, naming the key, for a key other than
    // "description" missing or not a text, an "added_on" that is not a
    // date-time, or a "description" neither a text nor null (absent or null
    // read as "").
    [[nodiscard]] static FeedData fromJson(const tk::Json& json);
    // The twelve keys in the order above, "added_on" in ISO-8601 form.
    [[nodiscard]] tk::Json toJson() const;

    friend bool operator==(const FeedData&, const FeedData&) = default;
};
