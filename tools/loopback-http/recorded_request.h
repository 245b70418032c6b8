#pragma once

#include "tools/loopback-http/form_data.h"
#include "tools/loopback-http/http_headers.h"

#include <QByteArray>
#include <QString>

#include <nlohmann/json_fwd.hpp>

#include <optional>

namespace ts {

// One request as the fake server received it.
struct RecordedRequest {
    QByteArray method;
    // The request target exactly as sent, e.g. "/a%20b?x=1".
    QByteArray target;
    // The target before '?', percent-decoded.
    QString path;
    QueryItems query;
    QByteArray version;
    HttpHeaders headers;
    // With any chunked transfer coding removed.
    QByteArray body;
    // 1-based number of the TCP connection the request came on, in the order
    // the server accepted them; equal numbers mean a reused connection.
    int connection = 0;

    [[nodiscard]] QByteArray header(QByteArrayView name) const { return headerValue(headers, name); }
    // The first query value called `name`.
    [[nodiscard]] std::optional<QString> queryValue(QStringView name) const;
    [[nodiscard]] QList<FormField> formFields() const;
    // The text of the first form field called `name`.
    [[nodiscard]] std::optional<QString> formValue(QStringView name) const;
    // The body parsed as JSON, members in the order sent; throws when it is not JSON.
    [[nodiscard]] nlohmann::ordered_json json() const;
};

} // namespace ts
