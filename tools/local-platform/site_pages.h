#pragma once

#include "tools/loopback-http/fake_http_server.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace platform_demo {

// The institute site's fixed pages that the app opens in its web page: a
// test's instructions, the policies the drawer links to and the purchases'
// invoices. `name` is the part of the path after /pages/.
[[nodiscard]] std::optional<ts::FakeReply> sitePage(const QString& name);
// The names sitePage() answers.
[[nodiscard]] QStringList sitePageNames();

} // namespace platform_demo
