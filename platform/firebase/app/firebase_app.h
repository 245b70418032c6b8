#pragma once

#include "platform/firebase/app/firebase_options.h"

#include <QHash>
#include <QObject>
#include <QStringList>

#include <map>
#include <memory>

namespace firebase {

class FirebaseAuth;
class FirebaseCrashlytics;
class FirebaseDatabase;
class FirebaseMessaging;

// A named Firebase app and its services: Authentication made with the app, the
// others on first use. Apps belong to the QCoreApplication and go with it;
// deleteApp() ends one sooner.
//
//     FirebaseApp& app = FirebaseApp::initializeApp(QStringLiteral("lindmar"), options);
//     co_await app.auth().signInWithCustomToken(token);
//     auto listener = app.database(url).reference("userLogins").child(userId).listen();
class FirebaseApp final : public QObject {
    Q_OBJECT

public:
    ~FirebaseApp() override;
    Q_DISABLE_COPY_MOVE(FirebaseApp)

    // Registers an app. The same name again with equal options gives the app
    // made before; with other options it throws FirebaseException
    // "duplicate-app". Throws "insecure-url" for token hosts that are not https.
    static FirebaseApp& initializeApp(const QString& name, const FirebaseOptions& options);
    // Throws FirebaseException "no-app" when no app has that name.
    [[nodiscard]] static FirebaseApp& app(const QString& name);
    [[nodiscard]] static QStringList appNames();
    static void deleteApp(const QString& name);

    [[nodiscard]] const QString& name() const { return m_name; }
    [[nodiscard]] const FirebaseOptions& options() const { return m_options; }

    [[nodiscard]] FirebaseAuth& auth();
    // The database at `url` (with or without a trailing "/", the same one);
    // the options' database URL when empty; kept in memory when both are
    // empty. A REST database sends the signed-in user's ID token and
    // reconnects its streams when the user changes. Throws "insecure-url".
    [[nodiscard]] FirebaseDatabase& database(const QString& url = {});
    [[nodiscard]] FirebaseMessaging& messaging();
    // Reports go to FirebaseCrashlytics::defaultDirectory(name()).
    [[nodiscard]] FirebaseCrashlytics& crashlytics();

private:
    FirebaseApp(QString name, FirebaseOptions options);

    QString m_name;
    FirebaseOptions m_options;
    std::unique_ptr<FirebaseAuth> m_auth;
    std::map<QString, std::unique_ptr<FirebaseDatabase>> m_databases;
    std::unique_ptr<FirebaseMessaging> m_messaging;
    std::unique_ptr<FirebaseCrashlytics> m_crashlytics;
};

} // namespace firebase
