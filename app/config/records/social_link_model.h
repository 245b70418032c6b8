#pragma once

// One social or contact link. Minimal form: the community screens complete it;
// the flavor only carries an empty list of them.
struct SocialLinkModel final {
    friend bool operator==(const SocialLinkModel&, const SocialLinkModel&) = default;
};
