#pragma once

#include "platform/firebase/database/database_reference.h"

#include <QString>

#include <qcoro/qcorotask.h>

#include <memory>

namespace firebase {

class DatabaseBackend;

// One Realtime Database: over REST and server-sent events when it has a URL,
// in memory otherwise (the offline default and the tests' fake).
class FirebaseDatabase final {
public:
    FirebaseDatabase(QString url, std::shared_ptr<DatabaseBackend> backend);
    ~FirebaseDatabase();
    Q_DISABLE_COPY_MOVE(FirebaseDatabase)

    // A database that lives in this process only.
    [[nodiscard]] static std::unique_ptr<FirebaseDatabase> inMemory();

    // Empty for an in-memory database.
    [[nodiscard]] const QString& url() const { return m_url; }
    // `path` as DatabasePath::parse reads it; the root by default.
    [[nodiscard]] DatabaseReference reference(const QString& path = {}) const;

    // Ends the connection: the removals registered with onDisconnect() are
    // made, and a REST database also ends its streams.
    [[nodiscard]] QCoro::Task<> closeConnection();

private:
    QString m_url;
    std::shared_ptr<DatabaseBackend> m_backend;
};

} // namespace firebase
