#pragma once

#include "app/models/community/social_link_type.h"
#include "toolkit/json/json_fwd.h"

#include <QString>

#include <optional>

// One of the institute's social or contact links, shown as an icon in the
// "Follow us" row. `url` is a phone number for phone, an e-mail address for
// email, a number for WhatsApp and a link otherwise.
struct SocialLinkModel final {
    // Carried only: the icon shown comes from the kind.
    std::optional<QString> icon;
    SocialLinkType type = SocialLinkType::web;
    std::optional<QString> url;
    std::optional<QString> pageId;
    // The links are listed by ascending position.
    std::optional<qint64> position;

    // Throws tk::FormatError, naming the member, for a "type" that is
    // missing, null or not a text, for "icon", "url" or "page_id" neither a
    // text nor null, and for a "position" neither an integer nor null.
    [[nodiscard]] static SocialLinkModel fromJson(const tk::Json& json);
    // page_id, icon, position, url, type (the kind's JSON text), nulls
    // included: the form the store keeps.
    [[nodiscard]] tk::Json toJson() const;

    friend bool operator==(const SocialLinkModel&, const SocialLinkModel&) = default;
};
