#pragma once

#include "toolkit/json/json.h"

#include <QString>

// One banner of the dashboard slider.
struct SliderData final {
    QString id;
    // The picture.
    QString imageLink;
    // The kind of target, kept as the server sent it: only a text selects
    // one.
    tk::Json typeFlag;
    // The target course, test series, folder course or product.
    QString itemId;
    // Handed to the YouTube player.
    QString title;
    // The link of a YouTube or web-page banner.
    QString url;

    // Throws tk::FormatError, naming the key, for "id", "ImageLink",
    // "Item_id", "title" or "url" missing or not a text.
    [[nodiscard]] static SliderData fromJson(const tk::Json& json);
    // id, ImageLink, TypeFlag, Item_id, title, url.
    [[nodiscard]] tk::Json toJson() const;

    friend bool operator==(const SliderData&, const SliderData&) = default;
};
