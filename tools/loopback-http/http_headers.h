#pragma once

#include <QByteArray>
#include <QList>

#include <optional>
#include <utility>

namespace ts {

// Header lines in wire order, names spelt as sent. A list, not a map: tests
// check the order and the spelling a client used.
using HttpHeaders = QList<std::pair<QByteArray, QByteArray>>;

// The value of the first header called `name` (compared without case), or a
// null QByteArray when there is none.
[[nodiscard]] QByteArray headerValue(const HttpHeaders& headers, QByteArrayView name);
[[nodiscard]] bool hasHeader(const HttpHeaders& headers, QByteArrayView name);

// Whether the comma-separated list in header `name` holds `token`, without
// case ("Connection: keep-alive, Close" holds "close").
[[nodiscard]] bool headerHasToken(const HttpHeaders& headers, QByteArrayView name, QByteArrayView token);

// A parameter of a header value such as `multipart/form-data; boundary="x"` or
// `form-data; name="a"; filename="b.txt"`, unquoted; nullopt when absent.
[[nodiscard]] std::optional<QByteArray> headerParameter(QByteArrayView value, QByteArrayView name);

} // namespace ts
