#pragma once

#include "toolkit/json/json.h"

#include <QByteArray>
#include <QByteArrayView>

// Whether a Content-Type names JSON: "application/json", "text/json" or any
// type ending in "+json", parameters ignored.
[[nodiscard]] bool isJsonContentType(QByteArrayView contentType);

// The body as the pipeline hands it on: parsed JSON for a JSON type (null
// when empty), otherwise the UTF-8 text (malformed sequences replaced) as a
// JSON string. A JSON reply that does not parse is handed on as its text, so
// that readers of the body report the mismatch and error texts fall back to
// the reason phrase.
[[nodiscard]] tk::Json decodeReplyBody(QByteArrayView contentType, const QByteArray& body);
