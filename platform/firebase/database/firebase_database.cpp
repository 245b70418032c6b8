/*
 * Hands out references that share one backend, so what is written through one can be read through
 * the others.
 */
#include "platform/firebase/database/firebase_database.h"

#include "platform/firebase/database/memory/in_memory_backend.h"

namespace firebase {

FirebaseDatabase::FirebaseDatabase(QString url, std::shared_ptr<DatabaseBackend> backend)
    : m_url(std::move(url)), m_backend(std::move(backend))
{}

FirebaseDatabase::~FirebaseDatabase() = default;

std::unique_ptr<FirebaseDatabase> FirebaseDatabase::inMemory()
{
    return std::make_unique<FirebaseDatabase>(QString(), std::make_shared<InMemoryBackend>());
}

DatabaseReference FirebaseDatabase::reference(const QString& path) const
{
    return DatabaseReference(m_backend, DatabasePath::parse(path));
}

QCoro::Task<> FirebaseDatabase::closeConnection()
{
    // This is the backend's own task, without the hold that DatabaseReference adds, so keep this
    // object or a reference until it has finished.
    return m_backend->closeConnection();
}

} // namespace firebase
