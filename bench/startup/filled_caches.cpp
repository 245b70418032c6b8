#include "bench/startup/filled_caches.h"

#include "app/config/flavor_config.h"
#include "app/config/lindmar_flavor_config.h"
#include "app/models/accounts/sign_in_data.h"
#include "app/models/configuration/configuration_model.h"
#include "app/storage/local_repo.h"
#include "app/storage/shared_store.h"
#include "config/build_tree.h"
#include "toolkit/json/json.h"

#include <QDir>
#include <QFile>

#include <stdexcept>

namespace {

tk::Json fixture(const QString& relative)
{
    QFile file(build_tree::sourcePath(QStringLiteral("tools/local-platform/fixtures/")) + relative);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("no fixture " + relative.toStdString());
    return tk::parseJson(file.readAll());
}

} // namespace

void fillStartupCaches(const QString& dataHome)
{
    (void)buildLindmarFlavorConfig([](QList<NavDrawerItem> items) { return items; }, {});
    // Where the host's store lies: its application name under the data home.
    const QString folder = dataHome + QStringLiteral("/Lindmar");
    QDir().mkpath(folder);
    SharedStore::useFileForTesting(folder + QStringLiteral("/preferences.sqlite"));
    // The sign-in answer's user record carries the session's token too.
    tk::Json user = fixture(QStringLiteral("accounts/demo_student.json"))["user"];
    user["token"] = "demo-token";
    const LocalRepo repo;
    (void)repo.setUserData(SignInData::fromJson(user));
    (void)repo.setConfiguration(
        ConfigurationModel::fromServerJson(fixture(QStringLiteral("api/get/configuration.json"))["data"]));
    (void)repo.setAppSettingsJsonData(
        QString::fromUtf8(tk::dumpJson(fixture(QStringLiteral("documents/app-settings.json")))));
    // Waits until every write is on disk.
    SharedStore::closeForTesting();
}

double flavorSplashWaitMs()
{
    return FlavorConfig::instance().splashDuration.value_or(0);
}
