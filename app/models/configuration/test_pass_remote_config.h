#pragma once

#include "app/models/configuration/remote_value.h"
#include "toolkit/json/json_fwd.h"

#include <QString>

// The keys of the "test_pass" section, in the record's order.
#define LINDMAR_TEST_PASS_REMOTE_CONFIG_FIELDS(X)                                                                      \
    X(RemoteText, TEST_PASS_ENABLED)                                                                                   \
    X(RemoteText, TEST_PASS_PRICE)                                                                                     \
    X(RemoteText, TEST_PASS_IMAGE)                                                                                     \
    X(RemoteText, TEST_PASS_MANDATORY)                                                                                 \
    X(RemoteText, TEST_PASS_TILE_AFTER_PURCHASE)

// The "test_pass" section of the remote configuration: whether the test pass
// is offered and how, one member per key, named after it. TEST_PASS_PRICE is a
// decimal price as text.
struct TestPassRemoteConfig final {
    LINDMAR_TEST_PASS_REMOTE_CONFIG_FIELDS(LINDMAR_DECLARE_SECTION_FIELD)

    // Throws tk::FormatError naming the key for a value that is not a text
    // or null.
    [[nodiscard]] static TestPassRemoteConfig fromJson(const tk::Json& json);
    // Every key, null for none.
    [[nodiscard]] tk::Json toJson() const;

    friend bool operator==(const TestPassRemoteConfig&, const TestPassRemoteConfig&) = default;
};
