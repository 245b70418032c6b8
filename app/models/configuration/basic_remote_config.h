#pragma once

#include "app/models/configuration/remote_value.h"
#include "app/models/payments/payment_gateway.h"
#include "toolkit/json/json_fwd.h"

#include <QString>

// The keys of the "basic" section, in the record's order, each with the kind
// of value it holds.
#define LINDMAR_BASIC_REMOTE_CONFIG_FIELDS(X)                                                                          \
    X(RemoteText, FEATURED_FOLDER_COURSES_IN_HOME)                                                                     \
    X(RemoteText, SHOW_TESTIMONIALS)                                                                                   \
    X(RemoteText, IOS_APP_ID)                                                                                          \
    X(RemoteText, SET_PORTRAIT_ON_LANDSCAPE)                                                                           \
    X(RemoteText, TESTIMONIAL_DISPLAY)                                                                                 \
    X(RemoteText, SHOW_SOCIALS_IN_HOME)                                                                                \
    X(RemoteText, WEBVIEW_IN_TEST_IOS)                                                                                 \
    X(RemoteText, HIDE_UPDATE_PROFILE)                                                                                 \
    X(RemoteText, MAIN_TILE_IN_HOME)                                                                                   \
    X(RemoteText, SECONDARY_MAIN_TILE_IN_HOME)                                                                         \
    X(RemoteText, WEBSITE_DOMAIN_URL)                                                                                  \
    X(RemoteText, ENABLE_DISCOUNT)                                                                                     \
    X(RemoteText, PDF_IN_DOWNLOADS)                                                                                    \
    X(RemoteText, RAZORPAY_KEY)                                                                                        \
    X(RemoteText, PLAYER_REFERAL_CODE)                                                                                 \
    X(RemoteText, DOUBT_BUDDY_URL)                                                                                     \
    X(RemoteText, REMOVE_DOWNLOAD_ON_LOGOUT)                                                                           \
    X(RemoteText, HIDE_QR_PAYMENT)                                                                                     \
    X(RemoteText, WEBSITE_LINK)                                                                                        \
    X(RemoteText, ENABLE_FEEDS_SHARING)                                                                                \
    X(RemoteText, CATEGORY_COURSE_ID_TO_SEARCH)                                                                        \
    X(RemoteText, OPEN_TILE_URL_IN_EXTERNAL)                                                                           \
    X(RemoteText, PDF_WATERMARK)                                                                                       \
    X(RemoteText, WATER_MARK_FOR_VIDEOS)                                                                               \
    X(PaymentGateway, PAYMENT_GATEWAY)                                                                                 \
    X(RemoteText, WEBVIEW_IN_COURSE_DESCRIPTION)                                                                       \
    X(RemoteText, VIDEO_SUMMARY_BASE_URL)                                                                              \
    X(RemoteText, PDF_SUMMARY_BASE_URL)                                                                                \
    X(RemoteText, SHOW_USE_AI_BUTTON)                                                                                  \
    X(RemoteText, OMR_SOLUTION_WITH_PDF)

// The "basic" section of the remote configuration: home, settings, checkout,
// media and web switches and addresses, one member per key, named after it.
// Switches are on for exactly "1" (isOn), except that the payment sheet keeps
// its discount part and logout removes the downloads unless ENABLE_DISCOUNT
// and REMOVE_DOWNLOAD_ON_LOGOUT are exactly "0" (isNotZero). PAYMENT_GATEWAY
// is Razorpay when absent or not recognised.
struct BasicRemoteConfig final {
    LINDMAR_BASIC_REMOTE_CONFIG_FIELDS(LINDMAR_DECLARE_SECTION_FIELD)

    // Whether the Use-AI button may show: SHOW_USE_AI_BUTTON holds any text
    // but the empty one and "0". The button also needs the summary address
    // and the item's summary reference.
    [[nodiscard]] bool showsUseAiButton() const;

    // Throws tk::FormatError naming the key for a value that is not a text
    // or null.
    [[nodiscard]] static BasicRemoteConfig fromJson(const tk::Json& json);
    // Every key, null for none; PAYMENT_GATEWAY as the gateway's name.
    [[nodiscard]] tk::Json toJson() const;

    friend bool operator==(const BasicRemoteConfig&, const BasicRemoteConfig&) = default;
};
