#pragma once

#include "toolkit/json/json_fwd.h"

#include <QtGlobal>

// Placeholders the database replaces when it stores a write, so that clients
// need not trust their own clocks or race each other on counters.
namespace firebase::server_value {

// Stored as the database's time, in milliseconds since the epoch.
[[nodiscard]] tk::Json timestamp();
// Stored as the number already there plus `delta` (just `delta` when there is
// none or it is not a number). Concurrent increments all count.
[[nodiscard]] tk::Json increment(qint64 delta);
[[nodiscard]] tk::Json increment(double delta);

} // namespace firebase::server_value
