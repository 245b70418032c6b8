/*
 * Caches what the app receives from remote configuration: the configuration itself, the
 * app-settings document with its tiles and drawer entries, addresses, slugs and episodes. The
 * configuration is also held in memory by FlavorConfig, which is asked before the store. The
 * app-settings document is test-read before it is stored and parsed anew on each read, where a
 * failure is logged and yields an empty list.
 */
#include "app/storage/local_repo.h"

#include "app/config/flavor_config.h"
#include "app/helpers/logging_helper.h"
#include "app/models/configuration/configuration_model.h"
#include "app/models/home/nav_drawer_model.h"
#include "app/models/home/tile_model.h"
#include "app/storage/local_repo_keys.h"
#include "toolkit/json/format_error.h"
#include "toolkit/json/json_kind.h"

#include <string>
#include <string_view>
#include <type_traits>

namespace keys = local_repo_keys;

namespace {

// An unset value becomes the text "null", so isTestpassMandatory and isPDFInDownload then return
// that text, not an empty optional. Callers have to tell the two apart.
QString storedTextForm(const RemoteText& value)
{
    return value.value_or(QStringLiteral("null"));
}

// The elements of an app-settings document's `member` list, each made by
// `make`; none when the member is absent or null. Throws tk::FormatError for
// a document that is not an object or a list that does not read.
template<typename Make>
auto appSettingsRecords(const tk::Json& document, std::string_view member, Make make)
{
    QList<std::invoke_result_t<Make&, const tk::Json&>> records;
    if (!document.is_object())
        throw tk::FormatError("expected an object, got " + std::string(tk::describeKind(document)));
    const tk::Json& list = tk::memberOrNull(document, member);
    if (list.is_null())
        return records;
    // With member "tiles", {} and {"tiles": null} have already returned an empty list, while
    // {"tiles": {}} throws here and names the member in the error.
    if (!list.is_array())
        throw tk::FormatError("expected a list, got " + std::string(tk::describeKind(list)), std::string(member));
    // An exception from `make` abandons the whole list: if the third of three elements fails, the
    // first two are not returned either.
    for (const tk::Json& element : list)
        records.push_back(make(element));
    return records;
}

// Uses the configuration in memory and does not load it from the store. Until something such as
// getConfiguration has filled it, tiles are made with a null filter, so the same document can give
// different tiles later.
TileModel appSettingsTile(const tk::Json& tile)
{
    const std::optional<ConfigurationModel>& configuration = FlavorConfig::instance().remoteAppConfig;
    return TileModel::fromRemote(tile, configuration ? &configuration->filterKeyRemoteConfig : nullptr);
}

// appSettingsRecords of the stored document; empty when there is none or
// anything about it does not read.
template<typename Make>
auto storedAppSettingsRecords(std::string_view member, const QString& failureLabel, Make make)
{
    try {
        const std::optional<QString> text = LocalRepo::readOptText(keys::kAppSettingsJsonData);
        // Blank text counts as no document, which keeps it from being parsed and logged as an
        // error.
        if (text && !text->trimmed().isEmpty())
            return appSettingsRecords(tk::parseJson(*text), member, make);
    } catch (const std::exception& error) {
        dLog(failureLabel + QString::fromUtf8(error.what()));
    }
    // The call inside decltype is never run; it only names the list type, so this empty list
    // matches the type returned above.
    return decltype(appSettingsRecords(tk::Json(), member, make))();
}

} // namespace

LocalRepo::Persisted LocalRepo::setConfiguration(const ConfigurationModel& configuration) const
{
    (void)writeText(keys::kTestpassMandatory, storedTextForm(configuration.testPassRemoteConfig.TEST_PASS_MANDATORY));
    (void)writeText(keys::kPdfInDownload, storedTextForm(configuration.basicRemoteConfig.PDF_IN_DOWNLOADS));
    return writeJson(keys::kConfiguration, configuration.toJson());
}

std::optional<ConfigurationModel> LocalRepo::getConfiguration() const
{
    FlavorConfig& config = FlavorConfig::instance();
    // The copy in memory wins over the stored one, and setConfiguration writes the store without
    // touching that copy.
    if (config.remoteAppConfig)
        return config.remoteAppConfig;
    const std::optional<QString> cached = readOptText(keys::kConfiguration);
    if (!cached)
        return std::nullopt;
    // If parsing throws, the assignment does not happen, so the memory copy stays empty and the
    // next call tries the store again.
    config.remoteAppConfig = ConfigurationModel::fromRawJson(*cached);
    return config.remoteAppConfig;
}

std::optional<QString> LocalRepo::isTestpassMandatory() const
{
    return readOptText(keys::kTestpassMandatory);
}

std::optional<QString> LocalRepo::isPDFInDownload() const
{
    return readOptText(keys::kPdfInDownload);
}

LocalRepo::Persisted LocalRepo::setAppSettingsJsonUrl(const QString& url) const
{
    return writeText(keys::kAppSettingsJson, url);
}

std::optional<QString> LocalRepo::getAppSettingsJsonUrl() const
{
    return readOptText(keys::kAppSettingsJson);
}

// The two trial reads discard their lists and matter only for what they throw. A "nav_drawer" that
// is not a list, for example, raises FormatError before the write, and the earlier document stays
// in place. A new member read from this document needs its own trial read here.
LocalRepo::Persisted LocalRepo::setAppSettingsJsonData(const QString& json) const
{
    // Read as the readers will before it replaces what they read now.
    const tk::Json document = tk::parseJson(json);
    (void)appSettingsRecords(document, "tiles", &appSettingsTile);
    (void)appSettingsRecords(document, "nav_drawer", &NavDrawerModel::fromJson);
    return writeText(keys::kAppSettingsJsonData, json);
}

QList<TileModel> LocalRepo::getAppSettingsData() const
{
    return storedAppSettingsRecords("tiles", QStringLiteral("Error parsing app settings tiles: "), &appSettingsTile);
}

QList<NavDrawerModel> LocalRepo::getAppSettingsNavDrawerData() const
{
    return storedAppSettingsRecords("nav_drawer", QStringLiteral("Error parsing app settings nav drawer: "),
                                    &NavDrawerModel::fromJson);
}

LocalRepo::Persisted LocalRepo::setSocialNetworksJsonUrl(const QString& url) const
{
    return writeText(keys::kSocialLinksJson, url);
}

std::optional<QString> LocalRepo::getSocialNetworksJsonUrl() const
{
    return readOptText(keys::kSocialLinksJson);
}

LocalRepo::Persisted LocalRepo::setCanPurchaseTestpass(bool canPurchase) const
{
    return writeBool(keys::kTestpassPurchaseStatus, canPurchase);
}

std::optional<bool> LocalRepo::getCanPurchaseTestpass() const
{
    return readOptBool(keys::kTestpassPurchaseStatus);
}

// The caller picks the key, so separate slug lists can sit side by side; getSlugs must be given
// the same key.
LocalRepo::Persisted LocalRepo::setSlugs(const QStringList& slugs, const QString& key) const
{
    return writeTextList(key, slugs);
}

std::optional<QStringList> LocalRepo::getSlugs(const QString& key) const
{
    return readOptTextList(key);
}

LocalRepo::Persisted LocalRepo::setBonusEpisodes(const tk::Json& episodes) const
{
    return writeJson(keys::kTruvokBonusEpisodes, episodes);
}

std::optional<tk::Json> LocalRepo::getBonusEpisodes() const
{
    // An object is asked for here, but setBonusEpisodes writes whatever kind of JSON it is handed,
    // so its callers must pass an object.
    return readJson(keys::kTruvokBonusEpisodes, tk::JsonKind::Object);
}
