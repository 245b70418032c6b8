#include "platform/preferences/preferences_database.h"

#include "platform/preferences/owner_only_file.h"
#include "platform/preferences/preferences_error.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLatin1StringView>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>
#include <QtDebug>

#include <atomic>
#include <optional>
#include <string>

namespace preferences {
namespace {

// The names in the kind column. They are on users' devices: never rename one.
struct StoredKind {
    ValueKind kind;
    QLatin1StringView name;
};
constexpr StoredKind kStoredKinds[] = {{ValueKind::Text, QLatin1StringView("text")},
                                       {ValueKind::Bool, QLatin1StringView("bool")},
                                       {ValueKind::Integer, QLatin1StringView("integer")},
                                       {ValueKind::TextList, QLatin1StringView("text_list")}};

QString storedKindName(ValueKind kind)
{
    for (const StoredKind& stored : kStoredKinds) {
        if (stored.kind == kind) {
            return stored.name;
        }
    }
    return {};
}

std::optional<ValueKind> kindNamed(const QString& name)
{
    for (const StoredKind& stored : kStoredKinds) {
        if (stored.name == name) {
            return stored.kind;
        }
    }
    return std::nullopt;
}

std::string describe(const std::string& problem, const QString& path, const QSqlError& error)
{
    return problem + " " + path.toStdString() + ": " + error.text().toStdString();
}

OpenError damagedEntry(const QString& key)
{
    return OpenError("the preferences database holds a damaged entry for \"" + key.toStdString() + "\"");
}

QString nextConnectionName()
{
    static std::atomic<quint64> counter{0};
    return QStringLiteral("preferences-") + QString::number(++counter);
}

// A null QString binds as SQL NULL, which the NOT NULL columns refuse; an
// empty text is a value like any other.
QString nonNull(const QString& text)
{
    return text.isNull() ? QStringLiteral("") : text;
}

// The JSON array of `texts`, written straight from the texts: a list may
// hold large ones (stored records), which building a QJsonDocument first
// would copy twice over. QJsonDocument reads it back.
QString jsonTextArray(const QStringList& texts)
{
    qsizetype size = 2;
    for (const QString& text : texts)
        size += text.size() + 3;
    QString json;
    json.reserve(size + size / 8);
    json.append(u'[');
    for (qsizetype index = 0; index < texts.size(); ++index) {
        if (index > 0)
            json.append(u',');
        json.append(u'"');
        for (const QChar c : texts[index]) {
            switch (c.unicode()) {
            case u'"':
                json.append(u"\\\"");
                break;
            case u'\\':
                json.append(u"\\\\");
                break;
            case u'\n':
                json.append(u"\\n");
                break;
            case u'\r':
                json.append(u"\\r");
                break;
            case u'\t':
                json.append(u"\\t");
                break;
            case u'\b':
                json.append(u"\\b");
                break;
            case u'\f':
                json.append(u"\\f");
                break;
            default:
                if (c.unicode() < 0x20)
                    json.append(QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0')));
                else
                    json.append(c);
            }
        }
        json.append(u'"');
    }
    json.append(u']');
    return json;
}

// Texts as SQLite text, bools and integers as SQLite integers, a list of texts
// as the text of a JSON array.
QVariant storedValue(const Value& value)
{
    switch (kindOf(value)) {
    case ValueKind::Text:
        return nonNull(std::get<QString>(value));
    case ValueKind::Bool:
        return qlonglong{std::get<bool>(value) ? 1 : 0};
    case ValueKind::Integer:
        return qlonglong{std::get<qint64>(value)};
    case ValueKind::TextList:
        return jsonTextArray(std::get<QStringList>(value));
    }
    return {};
}

std::optional<QStringList> textListFrom(const QString& json)
{
    const QJsonDocument document = QJsonDocument::fromJson(json.toUtf8());
    if (!document.isArray()) {
        return std::nullopt;
    }
    QStringList list;
    for (const QJsonValue element : document.array()) {
        if (!element.isString()) {
            return std::nullopt;
        }
        list.append(element.toString());
    }
    return list;
}

std::optional<Value> decodedValue(ValueKind kind, const QVariant& stored)
{
    const bool isText = stored.typeId() == QMetaType::QString;
    const bool isInteger = stored.typeId() == QMetaType::LongLong;
    switch (kind) {
    case ValueKind::Text:
        return isText ? std::optional<Value>(stored.toString()) : std::nullopt;
    case ValueKind::Bool:
        if (isInteger && (stored.toLongLong() == 0 || stored.toLongLong() == 1)) {
            return stored.toLongLong() == 1;
        }
        return std::nullopt;
    case ValueKind::Integer:
        return isInteger ? std::optional<Value>(qint64{stored.toLongLong()}) : std::nullopt;
    case ValueKind::TextList:
        if (const std::optional<QStringList> list = isText ? textListFrom(stored.toString()) : std::nullopt) {
            return *list;
        }
        return std::nullopt;
    }
    return std::nullopt;
}

bool notSaved(const QSqlError& error)
{
    qWarning().noquote() << "Preferences not saved:" << error.text();
    return false;
}

bool execute(QSqlQuery& query, const SetEntry& entry)
{
    query.prepare(QStringLiteral("INSERT OR REPLACE INTO preferences (key, kind, value) VALUES (?, ?, ?)"));
    query.addBindValue(nonNull(entry.key));
    query.addBindValue(storedKindName(kindOf(entry.value)));
    query.addBindValue(storedValue(entry.value));
    return query.exec();
}

bool execute(QSqlQuery& query, const RemoveEntry& entry)
{
    query.prepare(QStringLiteral("DELETE FROM preferences WHERE key = ?"));
    query.addBindValue(nonNull(entry.key));
    return query.exec();
}

bool execute(QSqlQuery& query, const RemoveAllEntries&)
{
    return query.exec(QStringLiteral("DELETE FROM preferences"));
}

} // namespace

std::unique_ptr<PreferencesDatabase> PreferencesDatabase::open(const QString& path)
{
    if (path.isEmpty()) {
        throw OpenError("no path for the preferences database");
    }
    if (!QSqlDatabase::isDriverAvailable(QStringLiteral("QSQLITE"))) {
        throw OpenError("Qt's SQLite driver is not installed");
    }
    auto database = std::unique_ptr<PreferencesDatabase>(new PreferencesDatabase());
    database->openFile(QFileInfo(path).absoluteFilePath());
    return database;
}

PreferencesDatabase::PreferencesDatabase()
    : m_connectionName(nextConnectionName()),
      m_database(QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connectionName))
{}

PreferencesDatabase::~PreferencesDatabase()
{
    m_database.close();
    // removeDatabase keeps the connection, and warns, while a handle on it lives.
    m_database = QSqlDatabase();
    QSqlDatabase::removeDatabase(m_connectionName);
}

void PreferencesDatabase::openFile(const QString& path)
{
    makeOwnerOnlyFolder(QFileInfo(path).absolutePath());
    makeOwnerOnlyFile(path);
    m_database.setDatabaseName(path);
    if (!m_database.open()) {
        throw OpenError(describe("cannot open", path, m_database.lastError()));
    }
    // SQLite reads the file only now, so this is where a file that is not a
    // database is found out.
    QSqlQuery query(m_database);
    if (!query.exec(QStringLiteral("CREATE TABLE IF NOT EXISTS preferences "
                                   "(key TEXT PRIMARY KEY NOT NULL, kind TEXT NOT NULL, value NOT NULL)"))) {
        throw OpenError(describe("cannot use", path, query.lastError()));
    }
    // Holds for this connection only, so it is set at every open. A build of
    // SQLite without it answers nothing, which is an error here: the file
    // holds an account's secrets.
    if (!query.exec(QStringLiteral("PRAGMA secure_delete = ON")) ||
        !query.exec(QStringLiteral("PRAGMA secure_delete")) || !query.next() || query.value(0).toInt() != 1) {
        throw OpenError(describe("cannot turn on secure delete in", path, query.lastError()));
    }
    // Also per connection. FULL syncs the rollback journal before the file
    // changes, so a write the store reported saved survives a crash or a
    // power cut: an exam's answers are committed one by one through it.
    if (!query.exec(QStringLiteral("PRAGMA synchronous = FULL"))) {
        throw OpenError(describe("cannot make writes synchronous in", path, query.lastError()));
    }
}

bool PreferencesDatabase::replaceFile()
{
    const QString path = m_database.databaseName();
    m_database.close();
    const QStringList files = {path, path + QStringLiteral("-journal"), path + QStringLiteral("-wal"),
                               path + QStringLiteral("-shm")};
    for (const QString& file : files) {
        if (QFileInfo::exists(file) && !QFile::remove(file)) {
            qWarning().noquote() << "Preferences file not removed:" << file;
            return false;
        }
    }
    try {
        openFile(path);
        return true;
    } catch (const OpenError& error) {
        qWarning().noquote() << "Preferences file not made again:" << error.what();
        m_database.close();
        return false;
    }
}

QHash<QString, Value> PreferencesDatabase::loadAll() const
{
    QSqlQuery query(m_database);
    query.setForwardOnly(true);
    if (!query.exec(QStringLiteral("SELECT key, kind, value FROM preferences"))) {
        throw OpenError(describe("cannot read", m_database.databaseName(), query.lastError()));
    }
    QHash<QString, Value> values;
    while (query.next()) {
        const QString key = query.value(0).toString();
        const std::optional<ValueKind> kind = kindNamed(query.value(1).toString());
        const std::optional<Value> value = kind ? decodedValue(*kind, query.value(2)) : std::nullopt;
        if (!value) {
            throw damagedEntry(key);
        }
        values.insert(key, *value);
    }
    if (query.lastError().isValid()) {
        throw OpenError(describe("cannot read", m_database.databaseName(), query.lastError()));
    }
    return values;
}

bool PreferencesDatabase::apply(const std::vector<Change>& changes)
{
    if (!m_database.transaction()) {
        return notSaved(m_database.lastError());
    }
    QSqlQuery query(m_database);
    for (const Change& change : changes) {
        if (!std::visit([&query](const auto& entry) { return execute(query, entry); }, change)) {
            const QSqlError error = query.lastError();
            m_database.rollback();
            return notSaved(error);
        }
    }
    if (!m_database.commit()) {
        const QSqlError error = m_database.lastError();
        m_database.rollback();
        return notSaved(error);
    }
    return true;
}

} // namespace preferences
