#include "app/storage/local_repo.h"

#include "app/storage/local_repo_keys.h"

namespace keys = local_repo_keys;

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

LocalRepo::Persisted LocalRepo::setAppSettingsJsonData(const QString& json) const
{
    return writeText(keys::kAppSettingsJsonData, json);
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
    return readJson(keys::kTruvokBonusEpisodes, tk::JsonKind::Object);
}
