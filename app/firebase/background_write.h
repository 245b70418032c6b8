#pragma once

#include <qcoro/qcorotask.h>

// Starts a database write nobody waits for. Its failure is only logged, as
// "`what` failed: " and the error: such writes (a watcher mark, a vote, a
// live comment) have nobody to tell.
void writeInBackground(const char* what, QCoro::Task<> write);
