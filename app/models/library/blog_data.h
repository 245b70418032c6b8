#pragma once

#include "toolkit/json/json.h"

// One blog article. The reply is accepted whatever kind each value has; the
// card reads the title, the thumbnail and the date as texts.
struct BlogData final {
    tk::Json id;
    tk::Json title;
    tk::Json thumbnail;
    // The article's page; a text or null.
    tk::Json contentUrl;
    tk::Json enable;
    // ISO-8601 text; a blank may separate date and time.
    tk::Json datetime;
    tk::Json deleted;

    // Throws tk::FormatError unless `json` is an object; absent keys read as
    // null.
    [[nodiscard]] static BlogData fromJson(const tk::Json& json);
    // id, title, thumbnail, content_url, enable, datetime, deleted.
    [[nodiscard]] tk::Json toJson() const;

    friend bool operator==(const BlogData&, const BlogData&) = default;
};
