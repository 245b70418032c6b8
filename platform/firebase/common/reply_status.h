#pragma once

#include <QByteArray>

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

// The standard reason phrase of `status` ("Not Found"), or "" for a code
// without one. HTTP/2 carries no reason phrase at all.
[[nodiscard]] QByteArray standardReasonPhrase(int status);

} // namespace firebase::http
