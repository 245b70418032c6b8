#pragma once

#include "app/api/api_response.h"
#include "app/api/header_list.h"

#include <chrono>

class QNetworkReply;
class QNetworkRequest;

// What the main client and the doubt-service client share on either side of
// the wire, so both judge a reply by the same rules.
namespace api_reply {

// A request that moves no byte for this long fails with the no-answer error:
// a server that accepts the connection and then says nothing, or stops after
// the head, must not leave the caller waiting for good.
[[nodiscard]] std::chrono::milliseconds transferTimeout();
// Tests use a short one; zero restores the default.
void setTransferTimeoutForTesting(std::chrono::milliseconds timeout);

// Sets the transfer timeout and `headers` on `request`. Throws TransportError
// for a header whose name or value holds CR or LF (a stored token or id
// holding one would otherwise add header lines of its own), and for an
// empty name, before anything is sent.
void prepare(QNetworkRequest& request, const HeaderList& headers);

// The finished `reply` to `request` as a response. A reply without a status,
// or whose transfer failed after the status line, or whose body falls short
// of its framing (firebase::http::bodyCutShort), throws TransportError
// without a response: a cut-off body is never handed on as an answer. The
// status text is the reply's reason phrase, or the standard phrase of its
// code when the server sent none (HTTP/2 has none).
[[nodiscard]] ApiResponse read(QNetworkReply& reply, ApiRequest request);

} // namespace api_reply
