#include "app/helpers/download_list.h"

#include "app/storage/local_repo.h"
#include "app/storage/local_repo_keys.h"
#include "app/storage/session_generation.h"

#include <algorithm>
#include <stdexcept>

namespace {

namespace keys = local_repo_keys;

const QString kVideoType = QStringLiteral("VIDEO");
const QString kPdfType = QStringLiteral("PDF");

// The records under `key`, a failure naming the key.
QList<DownloadObject> storedRecords(const QString& key)
{
    try {
        return LocalRepo::readRecords(key, &DownloadObject::fromJson);
    } catch (const tk::FormatError& error) {
        throw error.within(key.toStdString());
    }
}

void requireWritten(const QString& key)
{
    if (!LocalRepo::hasKey(key)) {
        throw std::logic_error("the download list " + key.toStdString() + " was never written");
    }
}

QMap<QString, DownloadObject> byLink(const QString& key)
{
    QMap<QString, DownloadObject> records;
    for (DownloadObject& record : storedRecords(key)) {
        records.insert(record.downloadLink, std::move(record));
    }
    return records;
}

// Runs `change` on the list under `key` in its turn and writes the list back
// when it says so; false, with nothing written, when the session that asked
// has ended.
enum class ListMust { Exist, MayBeMissing };

template<typename Change>
QCoro::Task<bool> changeList(QString key, ListMust must, Change change)
{
    const SessionFence session;
    const LocalRepo::Turn turn = co_await LocalRepo::takeTurn(key);
    if (!session.holds()) {
        co_return false;
    }
    if (must == ListMust::Exist) {
        requireWritten(key);
    }
    QList<DownloadObject> records = storedRecords(key);
    if (!change(records)) {
        co_return false;
    }
    (void)LocalRepo::writeRecords(key, records);
    co_return true;
}

QCoro::Task<> removeFrom(QString key, QString id)
{
    auto removal = [&id](QList<DownloadObject>& records) {
        records.removeIf([&id](const DownloadObject& record) { return record.id == id; });
        return true;
    };
    (void)co_await changeList(std::move(key), ListMust::Exist, removal);
}

} // namespace

namespace DownloadList {

QCoro::Task<bool> downloadVideo(DownloadObject record)
{
    auto addition = [&record](QList<DownloadObject>& records) {
        if (std::any_of(records.cbegin(), records.cend(),
                        [&record](const DownloadObject& stored) { return stored.id == record.id; })) {
            return false;
        }
        records.append(record);
        return true;
    };
    co_return co_await changeList(keys::kDownloadVideoList, ListMust::MayBeMissing, addition);
}

QCoro::Task<> downloadPdf(DownloadObject record)
{
    auto addition = [&record](QList<DownloadObject>& records) {
        if (std::any_of(records.cbegin(), records.cend(), [&record](const DownloadObject& stored) {
                return stored.downloadLink == record.downloadLink;
            })) {
            return false;
        }
        records.append(record);
        return true;
    };
    (void)co_await changeList(keys::kDownloadPdfList, ListMust::MayBeMissing, addition);
}

bool notAlreadyDownloaded(const QString& id, const QString& type)
{
    const QList<DownloadObject> records =
        storedRecords(type == kVideoType ? keys::kDownloadVideoList : keys::kDownloadPdfList);
    return std::none_of(records.cbegin(), records.cend(),
                        [&id](const DownloadObject& record) { return record.id == id; });
}

QCoro::Task<> removeVideo(QString id)
{
    return removeFrom(keys::kDownloadVideoList, std::move(id));
}

QCoro::Task<> removePdf(QString id)
{
    return removeFrom(keys::kDownloadPdfList, std::move(id));
}

QMap<QString, DownloadObject> getDownloadedVideosData()
{
    return byLink(keys::kDownloadVideoList);
}

QMap<QString, DownloadObject> getDownloadedpdfData()
{
    return byLink(keys::kDownloadPdfList);
}

} // namespace DownloadList

QCoro::Task<bool> updateLocalData(DownloadObject record)
{
    const QString key = record.type == kPdfType ? keys::kDownloadPdfList : keys::kDownloadVideoList;
    auto completion = [&record](QList<DownloadObject>& records) {
        const auto stored = std::find_if(records.begin(), records.end(), [&record](const DownloadObject& candidate) {
            return candidate.downloadLink == record.downloadLink;
        });
        if (stored == records.end()) {
            throw std::logic_error("no stored download has the link of the one to mark complete");
        }
        stored->markAsComplete();
        if (record.m3u8Path && !record.m3u8Path->trimmed().isEmpty()) {
            stored->m3u8Path = record.m3u8Path;
        }
        return true;
    };
    co_return co_await changeList(key, ListMust::Exist, completion);
}
