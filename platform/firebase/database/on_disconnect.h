#pragma once

#include "platform/firebase/database/database_path.h"

#include <memory>

namespace firebase {

class DatabaseBackend;

// Writes the database makes when this client's connection ends. Only removal
// is offered. The REST backend has no connection the server could watch, so
// it makes the removals itself when the database is closed or the application
// quits; a crash or a lost network leaves them undone.
class OnDisconnect final {
public:
    OnDisconnect(std::shared_ptr<DatabaseBackend> backend, DatabasePath path);

    void remove() const;
    // Drops the removals registered at this location or below it.
    void cancel() const;

private:
    std::shared_ptr<DatabaseBackend> m_backend;
    DatabasePath m_path;
};

} // namespace firebase
