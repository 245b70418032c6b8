#pragma once

#include "toolkit/json/json.h"

#include <QByteArray>
#include <QByteArrayView>

// Whether a Content-Type names JSON: "application/json", "text/json" or any
// type ending in "+json", parameters ignored.
[[nodiscard]] bool isJsonContentType(QByteArrayView contentType);

// A reply body as the pipeline hands it on.
struct DecodedReplyBody {
    // Parsed JSON for a JSON type (null when empty), otherwise the UTF-8 text
    // (malformed sequences replaced) as a JSON string. A JSON reply that does
    // not parse is handed on as its text, so that error texts fall back to
    // the reason phrase.
    tk::Json data;
    // Whether the body is one whole JSON text, whatever its type.
    bool wholeJson = false;
};

[[nodiscard]] DecodedReplyBody decodeReplyBody(QByteArrayView contentType, const QByteArray& body);
