#pragma once

#include "app/models/configuration/remote_value.h"
#include "toolkit/json/json_fwd.h"

#include <QString>

// The keys of the "social" section, in the record's order.
#define LINDMAR_SOCIAL_REMOTE_CONFIG_FIELDS(X)                                                                         \
    X(RemoteText, WHATSAPP_SUPPORT_IN_HELP_FRAGMENT)                                                                   \
    X(RemoteText, TELEGRAM_SUPPORT_IN_HELP_FRAGMENT)                                                                   \
    X(RemoteText, CALL_US_IN_HELP_FRAGMENT)                                                                            \
    X(RemoteText, EMAIL_IN_HF)                                                                                         \
    X(RemoteText, PHONE_IN_HF)                                                                                         \
    X(RemoteText, FACEBOOK_IN_HF)                                                                                      \
    X(RemoteText, TWITTER_IN_HF)                                                                                       \
    X(RemoteText, YOUTUBE_IN_HF)                                                                                       \
    X(RemoteText, WEB_IN_HF)                                                                                           \
    X(RemoteText, LINKEDIN_IN_HF)                                                                                      \
    X(RemoteText, WHATSAPP_IN_HF)                                                                                      \
    X(RemoteText, TELEGRAM_IN_HF)                                                                                      \
    X(RemoteText, INSTAGRAM_IN_HF)                                                                                     \
    X(RemoteText, COURSE_DYNAMIC_LINK_SHARING)                                                                         \
    X(RemoteText, BOOKS_DYNAMIC_LINK_SHARING)                                                                          \
    X(RemoteText, TESTS_DYNAMIC_LINK_SHARING)                                                                          \
    X(RemoteText, EBOOKS_DYNAMIC_LINK_SHARING)                                                                         \
    X(RemoteText, NON_PAID_CONTENT_SUBSCRIPTION)

// The "social" section of the remote configuration, one member per key, named
// after it. No key is read; only the section's presence matters.
struct SocialRemoteConfig final {
    LINDMAR_SOCIAL_REMOTE_CONFIG_FIELDS(LINDMAR_DECLARE_SECTION_FIELD)

    // Throws tk::FormatError naming the key for a value that is not a text
    // or null.
    [[nodiscard]] static SocialRemoteConfig fromJson(const tk::Json& json);
    // Every key, null for none.
    [[nodiscard]] tk::Json toJson() const;

    friend bool operator==(const SocialRemoteConfig&, const SocialRemoteConfig&) = default;
};
