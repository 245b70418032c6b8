#pragma once

#include <QByteArray>
#include <QByteArrayView>

class QNetworkReply;

// Reading a finished QNetworkReply soundly: Qt reports a transfer that broke
// after the status line (the connection closed before the announced length,
// bad chunked coding, a TLS error or a timeout mid-body) with the status of
// the head it did receive, so the status alone would pass a truncated body
// off as an answer.
namespace firebase::http {

// Whether the transfer of `reply` failed, as opposed to finishing with an
// HTTP status Qt merely reports as an error (4xx, 5xx).
[[nodiscard]] bool transferFailed(const QNetworkReply& reply);

// Whether `body`, the whole body read from the finished `reply`, falls short
// of what its framing announced. Qt 6 ends a chunked body at an unparsable
// chunk size, and now and then one cut by a closed connection, without an
// error, and it tells nothing of the chunk framing. So a body with a
// Content-Length (and no content coding) must have exactly that many bytes,
// and one without (chunked, or ended by the close) whose type is JSON must be
// a whole JSON text: a cut one stops in the middle of its value. A chunked
// body of nothing is cut whatever its type (an unparsable first size line).
// A cut that leaves a text which is whole by itself (a bare number) cannot be
// seen.
[[nodiscard]] bool bodyCutShort(const QNetworkReply& reply, QByteArrayView body);

// Whether `reply` came in chunks on a connection its server said it would
// close ("Connection: close"). Qt 6.4 now and then takes the close as the end
// of such a body though its last chunk never came, whatever was read before
// it, so a body framed that way cannot be known to be whole.
[[nodiscard]] bool chunkedUntilClose(const QNetworkReply& reply);

// Whether `contentType` names JSON: "application/json", "text/json" or any
// type ending in "+json", parameters ignored.
[[nodiscard]] bool isJsonMediaType(QByteArrayView contentType);

// Whether `text` is JSON that stops before its value is complete: every
// prefix of a JSON text fails to parse only at its very end, while a text
// that is wrong in itself fails earlier. Blank text is not cut: it has no
// value at all.
[[nodiscard]] bool endsInsideJson(QByteArrayView text);

// The standard reason phrase of `status` ("Not Found"), or "" for a code
// without one. HTTP/2 carries no reason phrase at all.
[[nodiscard]] QByteArray standardReasonPhrase(int status);

} // namespace firebase::http
