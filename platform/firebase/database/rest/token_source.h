#pragma once

#include <QString>

#include <qcoro/qcorotask.h>

#include <functional>

namespace firebase {

// The signed-in user's ID token for the database's auth parameter, refreshed
// first when `forceRefresh` (the server said it expired); an empty text when
// nobody is signed in.
using TokenSource = std::function<QCoro::Task<QString>(bool forceRefresh)>;

} // namespace firebase
