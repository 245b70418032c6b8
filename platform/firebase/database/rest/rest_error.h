#pragma once

#include "platform/firebase/common/firebase_exception.h"

#include "toolkit/json/json_fwd.h"

#include <QByteArray>

namespace firebase {

// The error of a REST answer that is not a success: permission-denied for 401
// and 403, invalid-request for other 4xx, server-error otherwise. The message
// holds the server's "error" text when it sent one.
[[nodiscard]] DatabaseException restError(int status, const QByteArray& body);

// The JSON of a REST answer; throws DatabaseException "invalid-response" when
// it is not JSON.
[[nodiscard]] tk::Json restJson(const QByteArray& body);

} // namespace firebase
