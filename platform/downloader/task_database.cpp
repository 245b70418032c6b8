#include "platform/downloader/task_database.h"

#include "platform/preferences/owner_only_file.h"
#include "toolkit/json/format_error.h"
#include "toolkit/json/json.h"

#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>
#include <QtDebug>

#include <atomic>
#include <stdexcept>

namespace os {
namespace {

// The columns every query reads, in this order.
const QString kColumns = QStringLiteral(
    "task_id, url, status, progress, file_name, saved_dir, headers, open_file_from_notification, time_created, "
    "message, entity_length, etag, last_modified, chunks");

QString nextConnectionName()
{
    static std::atomic<quint64> counter{0};
    return QStringLiteral("download-tasks-") + QString::number(++counter);
}

std::runtime_error openFailure(const QString& what, const QSqlError& error)
{
    return std::runtime_error(what.toStdString() + ": " + error.text().toStdString());
}

// The NOT NULL columns refuse a null QString.
QString nonNull(const QString& text)
{
    return text.isNull() ? QStringLiteral("") : text;
}

QString headersText(const DownloadHeaders& headers)
{
    tk::Json object = tk::Json::object();
    for (const auto& [name, value] : headers) {
        object[name.toStdString()] = value.toStdString();
    }
    return QString::fromUtf8(tk::dumpJson(object));
}

DownloadHeaders headersFrom(const QString& text)
{
    const tk::Json object = tk::parseJson(text);
    if (!object.is_object()) {
        throw tk::FormatError("expected an object", "headers");
    }
    DownloadHeaders headers;
    for (const auto& [name, value] : object.items()) {
        if (!value.is_string()) {
            throw tk::FormatError("expected a string", "headers." + name);
        }
        headers.append({QByteArray::fromStdString(name), QByteArray::fromStdString(value.get<std::string>())});
    }
    return headers;
}

QString chunksText(const QList<CommittedChunk>& chunks)
{
    tk::Json list = tk::Json::array();
    for (const CommittedChunk& chunk : chunks) {
        list.push_back(tk::Json::array({chunk.end, chunk.sha256.toHex().toStdString()}));
    }
    return QString::fromUtf8(tk::dumpJson(list));
}

QList<CommittedChunk> chunksFrom(const QString& text)
{
    const tk::Json list = tk::parseJson(text);
    if (!list.is_array()) {
        throw tk::FormatError("expected a list", "chunks");
    }
    QList<CommittedChunk> chunks;
    qint64 previous = 0;
    for (const tk::Json& entry : list) {
        if (!entry.is_array() || entry.size() != 2 || !entry[0].is_number_integer() || !entry[1].is_string()) {
            throw tk::FormatError("expected [end, digest]", "chunks");
        }
        const qint64 end = entry[0].get<qint64>();
        const QByteArray digest = QByteArray::fromHex(QByteArray::fromStdString(entry[1].get<std::string>()));
        if (end <= previous || digest.size() != 32) {
            throw tk::FormatError("chunks out of order or without a digest", "chunks");
        }
        chunks.append({end, digest});
        previous = end;
    }
    return chunks;
}

DownloadTask taskFrom(const QSqlQuery& row)
{
    const int status = row.value(2).toInt();
    if (status < int(DownloadTaskStatus::undefined) || status > int(DownloadTaskStatus::paused)) {
        throw tk::FormatError("no such status: " + std::to_string(status), "status");
    }
    DownloadTask task{.taskId = row.value(0).toString(),
                      .url = row.value(1).toString(),
                      .filename = row.value(4).toString(),
                      .savedDir = row.value(5).toString(),
                      .status = DownloadTaskStatus(status),
                      .progress = row.value(3).toInt(),
                      .headers = headersFrom(row.value(6).toString()),
                      .openFileFromNotification = row.value(7).toBool(),
                      .timeCreated = row.value(8).toLongLong(),
                      .message = row.value(9).toString(),
                      .resume = {.chunks = chunksFrom(row.value(13).toString()),
                                 .entityLength = row.value(10).toLongLong(),
                                 .etag = row.value(11).toString().toLatin1(),
                                 .lastModified = row.value(12).toString().toLatin1()}};
    if (task.taskId.isEmpty() || task.filename.isEmpty() || task.savedDir.isEmpty()) {
        throw tk::FormatError("a task without its id, file name or folder");
    }
    return task;
}

bool committed(QSqlQuery& query)
{
    if (query.exec()) {
        return true;
    }
    qWarning().noquote() << "Download task not saved:" << query.lastError().text();
    return false;
}

} // namespace

std::unique_ptr<TaskDatabase> TaskDatabase::open(const QString& path)
{
    if (!QSqlDatabase::isDriverAvailable(QStringLiteral("QSQLITE"))) {
        throw std::runtime_error("Qt's SQLite driver is not installed");
    }
    const QString absolute = QFileInfo(path).absoluteFilePath();
    preferences::makeOwnerOnlyFolder(QFileInfo(absolute).absolutePath());
    preferences::makeOwnerOnlyFile(absolute);
    auto database = std::unique_ptr<TaskDatabase>(new TaskDatabase());
    database->m_database.setDatabaseName(absolute);
    // A second connection waits for the other's write instead of failing.
    database->m_database.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=10000"));
    if (!database->m_database.open()) {
        throw openFailure(QStringLiteral("cannot open ") + absolute, database->m_database.lastError());
    }
    QSqlQuery query(database->m_database);
    // The pragmas hold per connection, so every open sets them.
    for (const QString& statement :
         {QStringLiteral("PRAGMA journal_mode = WAL"), QStringLiteral("PRAGMA synchronous = FULL"),
          QStringLiteral("CREATE TABLE IF NOT EXISTS task (task_id TEXT PRIMARY KEY NOT NULL, url TEXT NOT NULL, "
                         "status INTEGER NOT NULL, progress INTEGER NOT NULL, file_name TEXT NOT NULL, "
                         "saved_dir TEXT NOT NULL, headers TEXT NOT NULL, open_file_from_notification INTEGER NOT "
                         "NULL, time_created INTEGER NOT NULL, message TEXT NOT NULL, entity_length INTEGER NOT "
                         "NULL, etag TEXT NOT NULL, last_modified TEXT NOT NULL, chunks TEXT NOT NULL)")}) {
        if (!query.exec(statement)) {
            throw openFailure(QStringLiteral("cannot use ") + absolute, query.lastError());
        }
    }
    return database;
}

TaskDatabase::TaskDatabase()
    : m_connectionName(nextConnectionName()),
      m_database(QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connectionName))
{}

TaskDatabase::~TaskDatabase()
{
    m_database.close();
    m_database = QSqlDatabase();
    QSqlDatabase::removeDatabase(m_connectionName);
}

QList<DownloadTask> TaskDatabase::select(const QString& where, const QString& taskId) const
{
    QSqlQuery query(m_database);
    query.setForwardOnly(true);
    query.prepare(QStringLiteral("SELECT ") + kColumns + QStringLiteral(" FROM task ") + where +
                  QStringLiteral(" ORDER BY time_created, rowid"));
    if (!taskId.isNull()) {
        query.addBindValue(taskId);
    }
    QList<DownloadTask> tasks;
    if (!query.exec()) {
        qWarning().noquote() << "Download tasks not read:" << query.lastError().text();
        return tasks;
    }
    while (query.next()) {
        try {
            tasks.append(taskFrom(query));
        } catch (const std::exception& error) {
            qWarning().noquote() << "Download task" << query.value(0).toString() << "skipped:" << error.what();
        }
    }
    return tasks;
}

QList<DownloadTask> TaskDatabase::all() const
{
    return select(QString());
}

QList<DownloadTask> TaskDatabase::matching(TaskFilter filter) const
{
    switch (filter) {
    case TaskFilter::Videos:
        return select(QStringLiteral("WHERE open_file_from_notification = 0 AND url NOT LIKE '%.ts'"));
    case TaskFilter::Pdfs:
        return select(QStringLiteral("WHERE open_file_from_notification = 1"));
    }
    return {};
}

std::optional<DownloadTask> TaskDatabase::find(const QString& taskId) const
{
    const QList<DownloadTask> tasks = select(QStringLiteral("WHERE task_id = ?"), taskId);
    return tasks.isEmpty() ? std::nullopt : std::optional<DownloadTask>(tasks.first());
}

bool TaskDatabase::insert(const DownloadTask& task)
{
    QSqlQuery query(m_database);
    query.prepare(QStringLiteral("INSERT INTO task (") + kColumns +
                  QStringLiteral(") VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
    for (const QVariant& value :
         {QVariant(task.taskId), QVariant(task.url), QVariant(int(task.status)), QVariant(task.progress),
          QVariant(task.filename), QVariant(task.savedDir), QVariant(headersText(task.headers)),
          QVariant(task.openFileFromNotification ? 1 : 0), QVariant(task.timeCreated), QVariant(nonNull(task.message)),
          QVariant(task.resume.entityLength), QVariant(nonNull(QString::fromLatin1(task.resume.etag))),
          QVariant(nonNull(QString::fromLatin1(task.resume.lastModified))), QVariant(chunksText(task.resume.chunks))}) {
        query.addBindValue(value);
    }
    return committed(query);
}

bool TaskDatabase::setStatus(const QString& taskId, DownloadTaskStatus status, int progress, const QString& message)
{
    QSqlQuery query(m_database);
    query.prepare(QStringLiteral("UPDATE task SET status = ?, progress = ?, message = ? WHERE task_id = ?"));
    query.addBindValue(int(status));
    query.addBindValue(progress);
    query.addBindValue(nonNull(message));
    query.addBindValue(taskId);
    return committed(query);
}

bool TaskDatabase::setProgress(const QString& taskId, int progress)
{
    QSqlQuery query(m_database);
    query.prepare(QStringLiteral("UPDATE task SET progress = ? WHERE task_id = ?"));
    query.addBindValue(progress);
    query.addBindValue(taskId);
    return committed(query);
}

bool TaskDatabase::setResume(const QString& taskId, const ResumeState& resume, int progress)
{
    QSqlQuery query(m_database);
    query.prepare(QStringLiteral("UPDATE task SET entity_length = ?, etag = ?, last_modified = ?, chunks = ?, "
                                 "progress = ? WHERE task_id = ?"));
    query.addBindValue(resume.entityLength);
    query.addBindValue(nonNull(QString::fromLatin1(resume.etag)));
    query.addBindValue(nonNull(QString::fromLatin1(resume.lastModified)));
    query.addBindValue(chunksText(resume.chunks));
    query.addBindValue(progress);
    query.addBindValue(taskId);
    return committed(query);
}

bool TaskDatabase::remove(const QString& taskId)
{
    QSqlQuery query(m_database);
    query.prepare(QStringLiteral("DELETE FROM task WHERE task_id = ?"));
    query.addBindValue(taskId);
    return committed(query);
}

} // namespace os
