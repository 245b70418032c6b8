#include "platform/preferences/preferences_store.h"

#include "platform/preferences/preferences_error.h"
#include "tests/support/qt_printers.h"
#include "tests/support/run_task.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using preferences::KindError;
using preferences::OpenError;
using preferences::Persisted;
using preferences::PreferencesStore;
using preferences::Value;
using preferences::ValueKind;

constexpr ValueKind kAllKinds[] = {ValueKind::Text, ValueKind::Bool, ValueKind::Integer, ValueKind::TextList};

QCoro::Task<bool> awaitSaved(Persisted write)
{
    co_return co_await write;
}

bool saved(Persisted write)
{
    return ts::runTask(awaitSaved(std::move(write)));
}

Persisted write(PreferencesStore& store, const QString& key, const Value& value)
{
    switch (preferences::kindOf(value)) {
    case ValueKind::Text:
        return store.setText(key, std::get<QString>(value));
    case ValueKind::Bool:
        return store.setBool(key, std::get<bool>(value));
    case ValueKind::Integer:
        return store.setInteger(key, std::get<qint64>(value));
    case ValueKind::TextList:
        return store.setTextList(key, std::get<QStringList>(value));
    }
    throw std::logic_error("unknown kind");
}

template<typename T>
std::optional<Value> asValue(const std::optional<T>& value)
{
    return value ? std::optional<Value>(*value) : std::nullopt;
}

std::optional<Value> readAs(const PreferencesStore& store, const QString& key, ValueKind kind)
{
    switch (kind) {
    case ValueKind::Text:
        return asValue(store.text(key));
    case ValueKind::Bool:
        return asValue(store.boolean(key));
    case ValueKind::Integer:
        return asValue(store.integer(key));
    case ValueKind::TextList:
        return asValue(store.textList(key));
    }
    throw std::logic_error("unknown kind");
}

// The value under `key` in whatever kind it holds.
std::optional<Value> readAny(const PreferencesStore& store, const QString& key)
{
    for (const ValueKind kind : kAllKinds) {
        try {
            return readAs(store, key, kind);
        } catch (const KindError&) {}
    }
    throw std::logic_error("no kind fits");
}

// Runs one statement on the file through a connection of its own, as another
// program on the device would.
void runSql(const QString& path, const QString& statement)
{
    const QString connection = QStringLiteral("test-sql");
    {
        QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        database.setDatabaseName(path);
        ASSERT_TRUE(database.open());
        QSqlQuery query(database);
        ASSERT_TRUE(query.exec(statement)) << statement.toStdString();
    }
    QSqlDatabase::removeDatabase(connection);
}

mode_t modeOf(const QString& path)
{
    struct stat info {};
    EXPECT_EQ(::stat(QFile::encodeName(path).constData(), &info), 0) << path.toStdString();
    return info.st_mode & 0777;
}

class PreferencesStoreTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(m_dir.isValid()); }

    // In a folder of its own that the store has to create.
    [[nodiscard]] QString path() const { return m_dir.filePath(QStringLiteral("data/preferences.sqlite")); }
    [[nodiscard]] QString tempPath(const QString& name) const { return m_dir.filePath(name); }
    [[nodiscard]] std::unique_ptr<PreferencesStore> open() const { return PreferencesStore::open(path()); }

    // A preferences file of its own with one row the store did not write.
    [[nodiscard]] QString databaseWith(const QString& insert)
    {
        const QString file = tempPath(QStringLiteral("damaged-%1.sqlite").arg(++m_damaged));
        (void)PreferencesStore::open(file);
        runSql(file, insert);
        return file;
    }

private:
    QTemporaryDir m_dir;
    int m_damaged = 0;
};

TEST_F(PreferencesStoreTest, EachKindReadsBackAndAnyOtherKindIsAKindError)
{
    const std::vector<Value> samples = {QStringLiteral("token"), true, qint64{-7},
                                        QStringList{QStringLiteral("a"), QStringLiteral("b")}};
    const auto store = open();
    for (const Value& sample : samples) {
        const ValueKind stored = preferences::kindOf(sample);
        const QString key = QStringLiteral("key");
        write(*store, key, sample);
        for (const ValueKind requested : kAllKinds) {
            SCOPED_TRACE(std::string(preferences::kindName(stored)) + " read as " +
                         std::string(preferences::kindName(requested)));
            if (requested == stored) {
                EXPECT_EQ(readAs(*store, key, requested), sample);
                continue;
            }
            try {
                (void)readAs(*store, key, requested);
                ADD_FAILURE() << "no KindError";
            } catch (const KindError& error) {
                EXPECT_EQ(error.key(), key);
                EXPECT_EQ(error.requested(), requested);
                EXPECT_EQ(error.stored(), stored);
            }
        }
    }
}

TEST_F(PreferencesStoreTest, MissingRemovedAndClearedKeysReadAsNoneInEveryKind)
{
    const auto store = open();
    store->setText(QStringLiteral("removed"), QStringLiteral("x"));
    store->remove(QStringLiteral("removed"));
    store->setBool(QStringLiteral("cleared"), true);
    store->setBool(QStringLiteral("cleared too"), false);
    store->clear();
    for (const QString& key : {QStringLiteral("never written"), QStringLiteral("removed"), QStringLiteral("cleared"),
                               QStringLiteral("cleared too")}) {
        EXPECT_FALSE(store->contains(key)) << key.toStdString();
        for (const ValueKind kind : kAllKinds) {
            EXPECT_EQ(readAs(*store, key, kind), std::nullopt) << key.toStdString();
        }
    }
}

TEST_F(PreferencesStoreTest, KeysListWhatIsHeldAndEveryWriteIsSyncedToDisk)
{
    const auto store = open();
    store->setText(QStringLiteral("a"), QStringLiteral("1"));
    store->setBool(QStringLiteral("b"), true);
    store->setInteger(QStringLiteral("c"), 3);
    store->remove(QStringLiteral("b"));
    QStringList keys = store->keys();
    keys.sort();
    EXPECT_EQ(keys, (QStringList{QStringLiteral("a"), QStringLiteral("c")}));

    // On the store's own connection: FULL (2) syncs the journal and the file
    // at each commit, so a saved write survives a crash or a power cut.
    for (const QString& name : QSqlDatabase::connectionNames()) {
        QSqlDatabase connection = QSqlDatabase::database(name, false);
        if (connection.databaseName() != QFileInfo(path()).absoluteFilePath())
            continue;
        QSqlQuery query(connection);
        ASSERT_TRUE(query.exec(QStringLiteral("PRAGMA synchronous")) && query.next());
        EXPECT_EQ(query.value(0).toInt(), 2);
        return;
    }
    ADD_FAILURE() << "the store has no open connection";
}

TEST_F(PreferencesStoreTest, ValuesAndKindsSurviveClosingWithUnsavedWritesAndReopening)
{
    const std::vector<std::pair<QString, Value>> entries = {
        {QStringLiteral("null text"), QString()},
        {QStringLiteral("empty text"), QStringLiteral("")},
        {QStringLiteral("blank text"), QStringLiteral(" \t\n")},
        {QStringLiteral("json text"), QStringLiteral(R"({"a":[1,"x"],"b":null})")},
        {QStringLiteral("unicode text"), QStringLiteral("Grüße, अ, 😀 \"quoted\"")},
        {QStringLiteral("true"), true},
        {QStringLiteral("false"), false},
        {QStringLiteral("zero"), qint64{0}},
        {QStringLiteral("min"), std::numeric_limits<qint64>::min()},
        {QStringLiteral("max"), std::numeric_limits<qint64>::max()},
        {QStringLiteral("empty list"), QStringList()},
        {QStringLiteral("odd list"),
         QStringList{QString(), QStringLiteral(","), QStringLiteral("[\"x\"]"), QStringLiteral("😀"),
                     QStringLiteral("a\\b \"c\"\n\r\t\b\f\x01\x1f\x7f end")}},
        {QStringLiteral("Case"), QStringLiteral("upper")},
        {QStringLiteral("case"), QStringLiteral("lower")},
    };
    {
        const auto store = open();
        for (const auto& [key, value] : entries) {
            write(*store, key, value);
        }
    }
    const auto reopened = open();
    for (const auto& [key, value] : entries) {
        const ValueKind kind = preferences::kindOf(value);
        EXPECT_EQ(readAs(*reopened, key, kind), value) << key.toStdString();
        const ValueKind otherKind = kind == ValueKind::Text ? ValueKind::Integer : ValueKind::Text;
        EXPECT_THROW((void)readAs(*reopened, key, otherKind), KindError) << key.toStdString();
    }
}

TEST_F(PreferencesStoreTest, WritesOfOneTurnAreSavedInTheOrderMade)
{
    using Step = std::function<Persisted(PreferencesStore&)>;
    const QString key = QStringLiteral("k");
    const QString other = QStringLiteral("other");
    struct Case {
        const char* name;
        std::vector<Step> steps;
        std::optional<Value> key;
        std::optional<Value> other;
    };
    const std::vector<Case> cases = {
        {"set then remove",
         {[&](auto& s) { return s.setText(key, QStringLiteral("a")); }, [&](auto& s) { return s.remove(key); }},
         std::nullopt,
         std::nullopt},
        {"remove then set",
         {[&](auto& s) { return s.remove(key); }, [&](auto& s) { return s.setText(key, QStringLiteral("b")); }},
         QStringLiteral("b"),
         std::nullopt},
        {"set, clear, set another",
         {[&](auto& s) { return s.setText(key, QStringLiteral("a")); }, [&](auto& s) { return s.clear(); },
          [&](auto& s) { return s.setBool(other, true); }},
         std::nullopt,
         true},
        {"overwrite with another kind",
         {[&](auto& s) { return s.setText(key, QStringLiteral("a")); }, [&](auto& s) { return s.setInteger(key, 3); }},
         qint64{3},
         std::nullopt},
    };
    for (const Case& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        {
            const auto store = open();
            store->clear();
            std::optional<Persisted> last;
            for (const Step& step : testCase.steps) {
                last = step(*store);
            }
            EXPECT_TRUE(saved(*last));
        }
        const auto reopened = open();
        EXPECT_EQ(readAny(*reopened, key), testCase.key);
        EXPECT_EQ(readAny(*reopened, other), testCase.other);
    }
}

TEST_F(PreferencesStoreTest, AWriteIsReadAtOnceAndReportedSavedOnlyOnceInTheFile)
{
    const auto store = open();
    const Persisted persisted = store->setText(QStringLiteral("token"), QStringLiteral("abc"));
    EXPECT_EQ(store->text(QStringLiteral("token")), QStringLiteral("abc"));
    EXPECT_FALSE(open()->contains(QStringLiteral("token"))) << "saved within the turn of the write";

    EXPECT_TRUE(saved(persisted));
    EXPECT_EQ(open()->text(QStringLiteral("token")), QStringLiteral("abc"));
}

TEST_F(PreferencesStoreTest, AFailedSaveReportsFalseForItsWholeBatchAndLaterBatchesStillSave)
{
    const auto store = open();
    runSql(path(), QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON preferences WHEN NEW.key = 'blocked' "
                                  "BEGIN SELECT RAISE(ABORT, 'refused'); END"));

    const Persisted fine = store->setText(QStringLiteral("fine"), QStringLiteral("1"));
    const Persisted blocked = store->setText(QStringLiteral("blocked"), QStringLiteral("x"));
    EXPECT_FALSE(saved(fine));
    EXPECT_FALSE(saved(blocked));
    EXPECT_EQ(store->text(QStringLiteral("blocked")), QStringLiteral("x")) << "the memory copy keeps the write";

    EXPECT_TRUE(saved(store->setText(QStringLiteral("fine"), QStringLiteral("2"))));
    const auto reopened = open();
    EXPECT_EQ(reopened->text(QStringLiteral("fine")), QStringLiteral("2"));
    EXPECT_FALSE(reopened->contains(QStringLiteral("blocked")));
}

TEST_F(PreferencesStoreTest, ReplacingAllEntriesLeavesExactlyTheNewOnesInMemoryAndInTheFile)
{
    const auto store = open();
    EXPECT_TRUE(saved(store->setText(QStringLiteral("token"), QStringLiteral("abc"))));
    store->setBool(QStringLiteral("pending before"), true);

    const Persisted replaced = store->replaceAll({{QStringLiteral("ids"), QStringList{QStringLiteral("7")}},
                                                  {QStringLiteral("flag"), false},
                                                  {QStringLiteral("flag"), true}});
    const auto expectOnlyTheNewEntries = [](const PreferencesStore& view) {
        EXPECT_FALSE(view.contains(QStringLiteral("token")));
        EXPECT_FALSE(view.contains(QStringLiteral("pending before")));
        EXPECT_EQ(view.textList(QStringLiteral("ids")), QStringList{QStringLiteral("7")});
        EXPECT_EQ(view.boolean(QStringLiteral("flag")), true) << "the last value of a key wins";
    };
    expectOnlyTheNewEntries(*store);
    EXPECT_TRUE(saved(replaced));
    expectOnlyTheNewEntries(*open());
}

TEST_F(PreferencesStoreTest, AClearThatCannotBeSavedIsSavedWholeOrTheFileIsMadeAgain)
{
    struct Case {
        const char* name;
        QString refusal;
        // What ends up in the file besides the replacement.
        std::optional<QString> trigger;
    };
    const std::vector<Case> cases = {
        // A write of the same batch fails: the memory copy alone saves.
        {"one write of the batch refused",
         QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON preferences WHEN NEW.key = 'blocked' "
                        "BEGIN SELECT RAISE(ABORT, 'refused'); END"),
         QStringLiteral("refuse")},
        // No clear can be saved in this file: it goes, a new one takes its place.
        {"every clear refused",
         QStringLiteral("CREATE TRIGGER refuse BEFORE DELETE ON preferences BEGIN SELECT RAISE(ABORT, 'refused'); END"),
         std::nullopt},
    };
    for (const Case& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        ASSERT_TRUE(QFile::remove(path()) || !QFile::exists(path()));
        const auto store = open();
        EXPECT_TRUE(saved(store->setText(QStringLiteral("token"), QStringLiteral("abc"))));
        runSql(path(), testCase.refusal);

        store->setText(QStringLiteral("blocked"), QStringLiteral("x"));
        EXPECT_TRUE(saved(store->replaceAll({{QStringLiteral("kept"), QStringLiteral("1")}})));
        EXPECT_TRUE(saved(store->setText(QStringLiteral("later"), QStringLiteral("2")))) << "the file still works";

        const auto reopened = open();
        EXPECT_FALSE(reopened->contains(QStringLiteral("token"))) << "nothing cleared stays in the file";
        EXPECT_FALSE(reopened->contains(QStringLiteral("blocked")));
        EXPECT_EQ(reopened->text(QStringLiteral("kept")), QStringLiteral("1"));
        EXPECT_EQ(reopened->text(QStringLiteral("later")), QStringLiteral("2"));
        EXPECT_EQ(modeOf(path()), 0600);
        const QString connection = QStringLiteral("trigger-check");
        {
            QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
            database.setDatabaseName(path());
            ASSERT_TRUE(database.open());
            QSqlQuery query(database);
            ASSERT_TRUE(query.exec(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'trigger'")));
            EXPECT_EQ(query.next() ? std::optional(query.value(0).toString()) : std::nullopt, testCase.trigger)
                << "the same file, or a new one";
        }
        QSqlDatabase::removeDatabase(connection);
    }
}

TEST_F(PreferencesStoreTest, WhatIsRemovedOrReplacedLeavesNoBytesInTheFile)
{
    const QString replaced = QStringLiteral("replaced-secret-0123456789");
    const QString removed = QStringLiteral("removed-secret-0123456789");
    const QString cleared = QStringLiteral("cleared-secret-0123456789");
    {
        const auto store = open();
        store->setText(QStringLiteral("token"), replaced);
        store->setText(QStringLiteral("user"), removed);
        EXPECT_TRUE(saved(store->setText(QStringLiteral("name"), cleared)));
        store->setText(QStringLiteral("token"), QStringLiteral("new"));
        EXPECT_TRUE(saved(store->remove(QStringLiteral("user"))));
        EXPECT_TRUE(saved(store->replaceAll({{QStringLiteral("kept"), QStringLiteral("1")}})));
    }
    QFile file(path());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    EXPECT_TRUE(bytes.contains("kept"));
    for (const QString& secret : {replaced, removed, cleared})
        EXPECT_FALSE(bytes.contains(secret.toUtf8())) << secret.toStdString();
}

TEST_F(PreferencesStoreTest, ListsAreCopiedOnWriteAndOnRead)
{
    const auto store = open();
    const QString key = QStringLiteral("ids");
    QStringList written = {QStringLiteral("1")};
    store->setTextList(key, written);
    written.append(QStringLiteral("changed after the write"));

    QStringList read = *store->textList(key);
    read.append(QStringLiteral("changed after the read"));

    EXPECT_EQ(store->textList(key), QStringList{QStringLiteral("1")});
}

TEST_F(PreferencesStoreTest, OpeningFailsWithAnOpenError)
{
    struct Case {
        const char* name;
        std::function<QString()> prepare;
    };
    const std::vector<Case> cases = {
        {"no path", [] { return QString(); }},
        {"folder is a file",
         [this] {
             QFile blocker(tempPath(QStringLiteral("blocker")));
             EXPECT_TRUE(blocker.open(QIODevice::WriteOnly));
             return tempPath(QStringLiteral("blocker/preferences.sqlite"));
         }},
        {"path is a folder",
         [this] {
             EXPECT_TRUE(QDir().mkpath(tempPath(QStringLiteral("folder"))));
             return tempPath(QStringLiteral("folder"));
         }},
        {"not a database",
         [this] {
             QFile file(tempPath(QStringLiteral("text.sqlite")));
             EXPECT_TRUE(file.open(QIODevice::WriteOnly));
             file.write(QByteArray(100, 'x'));
             return file.fileName();
         }},
        {"entry of an unknown kind",
         [this] { return databaseWith(QStringLiteral("INSERT INTO preferences VALUES ('k', 'float', 1.5)")); }},
        {"bool entry holding a text",
         [this] { return databaseWith(QStringLiteral("INSERT INTO preferences VALUES ('k', 'bool', 'yes')")); }},
        {"list entry holding no JSON array",
         [this] { return databaseWith(QStringLiteral("INSERT INTO preferences VALUES ('k', 'text_list', '[1]')")); }},
    };
    for (const Case& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        const QString target = testCase.prepare();
        EXPECT_THROW((void)PreferencesStore::open(target), OpenError);
    }
}

TEST_F(PreferencesStoreTest, TheFileAndItsFolderAreOwnerOnly)
{
    (void)open();
    EXPECT_EQ(modeOf(path()), 0600);
    EXPECT_EQ(modeOf(QFileInfo(path()).absolutePath()), 0700);

    QFile::setPermissions(path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadOther);
    QFile::setPermissions(QFileInfo(path()).absolutePath(), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                                QFileDevice::ExeOwner | QFileDevice::ReadOther |
                                                                QFileDevice::ExeOther);
    (void)open();
    EXPECT_EQ(modeOf(path()), 0600) << "an existing file is tightened";
    EXPECT_EQ(modeOf(QFileInfo(path()).absolutePath()), 0700) << "an existing folder is tightened";
}

} // namespace
