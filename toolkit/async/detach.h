#pragma once

#include <qcoro/qcorotask.h>

namespace tk {

// Starts fire-and-forget work. The task runs on; an exception it ends with goes
// to the uncaught-error handler instead of being lost with the dropped task.
void detach(QCoro::Task<> task);

} // namespace tk
