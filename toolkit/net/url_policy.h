#pragma once

#include <QUrl>

namespace tk {

// Whether the app may reach `url` over the network: https to any host, and
// plain http only to a loopback address given as an IP literal (a name such
// as "localhost" could resolve elsewhere), so that tests and the local demo
// platform can run a server on this machine.
[[nodiscard]] bool isAllowedUrl(const QUrl& url);

} // namespace tk
