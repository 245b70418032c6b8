/*
 * Passes removal requests for one location to the shared backend and keeps no record itself, so
 * cancel() also works from another object for the same path.
 */
#include "platform/firebase/database/on_disconnect.h"

#include "platform/firebase/database/database_backend.h"

namespace firebase {

OnDisconnect::OnDisconnect(std::shared_ptr<DatabaseBackend> backend, DatabasePath path)
    : m_backend(std::move(backend)), m_path(std::move(path))
{}

void OnDisconnect::remove() const
{
    m_backend->addRemovalOnDisconnect(m_path);
}

void OnDisconnect::cancel() const
{
    m_backend->cancelRemovalOnDisconnect(m_path);
}

} // namespace firebase
