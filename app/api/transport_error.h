#pragma once

#include "app/api/api_response.h"

#include <optional>
#include <stdexcept>

class QNetworkReply;

// The HTTP client's failure: a reply whose status lies outside 200-299 (its
// `response` is set), or no reply at all (no connection, a failed name
// lookup or TLS handshake, a URL the pipeline refuses). The endpoint methods
// turn it into FetchDataException. Its text never holds the URL, which may
// carry query fields of the user.
class TransportError final : public std::runtime_error {
public:
    explicit TransportError(ApiResponse response);
    explicit TransportError(const QString& failure);

    // No reply came for `reply`: "no answer (<its QNetworkReply::NetworkError
    // name>)".
    [[nodiscard]] static TransportError noAnswer(const QNetworkReply& reply);
    // A URL the pipeline does not send to (firebase::isAllowedUrl).
    [[nodiscard]] static TransportError refusedUrl();

    [[nodiscard]] const std::optional<ApiResponse>& response() const { return m_response; }

private:
    std::optional<ApiResponse> m_response;
};
