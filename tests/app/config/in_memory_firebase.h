#pragma once

#include "app/config/flavor_config.h"
#include "platform/firebase/app/firebase_app.h"

#include <optional>

namespace fixture {

// While it lives, the flavor's Firebase app keeps its database in memory:
// the configuration names no database, so nothing a test starts reaches
// one. When it goes, the app is deleted and the configuration's Firebase
// fields are put back.
class InMemoryFirebase final {
public:
    explicit InMemoryFirebase(FlavorConfig& config)
        : m_config(config), m_savedFirebaseUrl(config.firebaseUrl), m_savedFirebaseOptions(config.firebaseOptions)
    {
        firebase::FirebaseOptions options = config.firebaseOptions.value_or(firebase::FirebaseOptions{});
        options.databaseUrl.clear();
        config.firebaseOptions = options;
        config.firebaseUrl = QString();
    }
    ~InMemoryFirebase()
    {
        firebase::FirebaseApp::deleteApp(m_config.alias.value_or(QString()));
        m_config.firebaseUrl = m_savedFirebaseUrl;
        m_config.firebaseOptions = m_savedFirebaseOptions;
    }
    InMemoryFirebase(const InMemoryFirebase&) = delete;
    InMemoryFirebase& operator=(const InMemoryFirebase&) = delete;

private:
    FlavorConfig& m_config;
    std::optional<QString> m_savedFirebaseUrl;
    std::optional<firebase::FirebaseOptions> m_savedFirebaseOptions;
};

} // namespace fixture
