#pragma once

class QUrl;

// Whether two addresses share the web's origin: scheme, host and port, the
// default port of the scheme counting as given; an address without a host
// has no origin.
[[nodiscard]] bool isSameOrigin(const QUrl& left, const QUrl& right);
