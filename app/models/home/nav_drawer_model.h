#pragma once

#include "app/config/records/nav_drawer_item_type.h"
#include "toolkit/json/json_fwd.h"

#include <QString>

// One item of the remote app settings' "nav_drawer" list, from which the side
// drawer builds a row.
struct NavDrawerModel final {
    // Sent by the server and written back; the list keeps the server's order.
    qint64 position = 0;
    // The row's label and the title of the screen it opens.
    QString title;
    // `none` for a wire name no kind has.
    NavDrawerItemType type = NavDrawerItemType::none;
    // The page of the policy kinds, untrimmed.
    QString url;

    // Throws tk::FormatError, naming the key, unless "position" is an integer
    // and "title", "type" and "url" are texts.
    [[nodiscard]] static NavDrawerModel fromJson(const tk::Json& json);
    // The four members in the order above, "type" as its wire name.
    [[nodiscard]] tk::Json toJson() const;

    friend bool operator==(const NavDrawerModel&, const NavDrawerModel&) = default;
};
