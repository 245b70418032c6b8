#pragma once

#include "app/api/api_response.h"
#include "toolkit/json/json.h"

#include <QString>

#include <optional>

// The named arguments of MainNetworkClient::request. `body` and `queries`
// are JSON objects whose members keep the caller's order: query fields and
// form fields go out in that order, as text (a text as it is, anything else
// in its text form).
struct RequestOptions {
    tk::Json body = tk::Json::object();
    tk::Json queries = tk::Json::object();
    // An absolute base URL ending in "/" in place of FlavorConfig::baseUrl.
    std::optional<QString> newBaseUrl;
    // Added after the standard headers, replacing those of the same name.
    HeaderList extraHeaders;
    // Keeps the review account's headers out (and so never logs it in).
    bool skipHeaders = false;
    // Sends no "Authorization" at all, not even one of `extraHeaders`.
    bool disableAuthorization = false;
};

// The named arguments of the older entry point, requestWithResponse, which
// knows no extra headers and cannot drop the Authorization header.
struct PlainRequestOptions {
    tk::Json body = tk::Json::object();
    tk::Json queries = tk::Json::object();
    std::optional<QString> newBaseUrl;
    bool skipHeaders = false;
};
