#include "platform/firebase/app/firebase_app.h"

#include "platform/firebase/auth/firebase_auth.h"
#include "platform/firebase/common/firebase_exception.h"
#include "platform/firebase/crashlytics/firebase_crashlytics.h"
#include "platform/firebase/database/firebase_database.h"
#include "platform/firebase/database/rest/rest_backend.h"
#include "platform/firebase/messaging/firebase_messaging.h"

#include <QCoreApplication>
#include <QPointer>

namespace firebase {
namespace {

QHash<QString, FirebaseApp*>& registry()
{
    static QHash<QString, FirebaseApp*> apps;
    return apps;
}

QString withoutTrailingSlash(QString url)
{
    while (url.endsWith(QLatin1Char('/')))
        url.chop(1);
    return url;
}

QCoro::Task<QString> idTokenOf(QPointer<FirebaseAuth> auth, bool forceRefresh)
{
    if (!auth || !auth->currentUser())
        co_return QString();
    co_return co_await auth->idToken(forceRefresh);
}

} // namespace

FirebaseApp::FirebaseApp(QString name, FirebaseOptions options)
    : QObject(QCoreApplication::instance()), m_name(std::move(name)), m_options(std::move(options))
{
    // Made here so that bad token hosts fail the initialisation, not a later sign-in.
    m_auth = std::make_unique<FirebaseAuth>(m_options);
}

FirebaseApp::~FirebaseApp()
{
    registry().remove(m_name);
}

FirebaseApp& FirebaseApp::initializeApp(const QString& name, const FirebaseOptions& options)
{
    if (FirebaseApp* existing = registry().value(name)) {
        if (existing->options() != options)
            throw FirebaseException(QStringLiteral("duplicate-app"),
                                    QStringLiteral("an app named %1 exists with other options").arg(name));
        return *existing;
    }
    auto* app = new FirebaseApp(name, options);
    registry().insert(name, app);
    return *app;
}

FirebaseApp& FirebaseApp::app(const QString& name)
{
    FirebaseApp* app = registry().value(name);
    if (!app)
        throw FirebaseException(QStringLiteral("no-app"), QStringLiteral("no app is named %1").arg(name));
    return *app;
}

QStringList FirebaseApp::appNames()
{
    QStringList names = registry().keys();
    names.sort();
    return names;
}

void FirebaseApp::deleteApp(const QString& name)
{
    delete registry().value(name);
}

FirebaseAuth& FirebaseApp::auth()
{
    return *m_auth;
}

FirebaseDatabase& FirebaseApp::database(const QString& url)
{
    const QString key = withoutTrailingSlash(url.isEmpty() ? m_options.databaseUrl : url);
    if (const auto found = m_databases.find(key); found != m_databases.end())
        return *found->second;
    std::unique_ptr<FirebaseDatabase> database;
    if (key.isEmpty()) {
        database = FirebaseDatabase::inMemory();
    } else {
        const QPointer<FirebaseAuth> auth(m_auth.get());
        auto backend = std::make_shared<RestBackend>(
            QUrl(key + QLatin1Char('/')), [auth](bool forceRefresh) { return idTokenOf(auth, forceRefresh); });
        RestBackend* streams = backend.get();
        connect(m_auth.get(), &FirebaseAuth::userChanged, streams, [streams] { streams->credentialsChanged(); });
        database = std::make_unique<FirebaseDatabase>(key, std::move(backend));
    }
    return *m_databases.emplace(key, std::move(database)).first->second;
}

FirebaseMessaging& FirebaseApp::messaging()
{
    if (!m_messaging)
        m_messaging = std::make_unique<FirebaseMessaging>();
    return *m_messaging;
}

FirebaseCrashlytics& FirebaseApp::crashlytics()
{
    if (!m_crashlytics)
        m_crashlytics = std::make_unique<FirebaseCrashlytics>(FirebaseCrashlytics::defaultDirectory(m_name),
                                                              FirebaseCrashlytics::defaultRoot());
    return *m_crashlytics;
}

} // namespace firebase
