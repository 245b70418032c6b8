#pragma once

class QUrl;

// Whether two addresses share the web's origin: scheme, host and port, the
// default port of the scheme counting as given; an address without a host
// has no origin.
[[nodiscard]] bool isSameOrigin(const QUrl& left, const QUrl& right);

// Whether a page may be opened from `url`: https, or plain http to a
// loopback address given as an IP literal (the local platform and tests).
[[nodiscard]] bool isSecureWebAddress(const QUrl& url);
