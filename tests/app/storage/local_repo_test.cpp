/*
 * Exercises LocalRepo through the store the fixture provides: how absent and blank values read,
 * how records become JSON text, which exception a bad read raises, and what remains after the
 * store is closed and reopened. Note is the sample record; its fromJson and toJson carry it
 * through the record calls. Because records are kept as text, several tests reach the same key
 * through the plain text calls, either to see the exact stored form or to plant a malformed one.
 * The last test points the store at a path that cannot be opened and expects one lasting error.
 */
#include "app/storage/local_repo.h"

#include "platform/preferences/preferences_error.h"
#include "tests/app/storage/local_repo_fixture.h"
#include "tests/support/qt_printers.h"
#include "toolkit/json/strict_reader.h"

#include <QFile>

#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace {

struct Note {
    QString title;
    qint64 pages = 0;

    // Decoding is strict: a title of 5 or a pages value of 1.5 raises a FormatError that carries
    // the member's path, which the format error test below checks.
    static Note fromJson(const tk::Json& json)
    {
        const tk::StrictReader read(json);
        return {read.text("title"), read.integer("pages")};
    }
    // The stored text is compared literally further down, title before pages, so both the member
    // names and their order matter here.
    [[nodiscard]] tk::Json toJson() const { return {{"title", title}, {"pages", pages}}; }
    bool operator==(const Note&) const = default;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the same namespace as
// Note; failures then show the fields instead of raw bytes.
void PrintTo(const Note& note, std::ostream* out)
{
    *out << "Note{" << note.title.toStdString() << ", " << note.pages << '}';
}

const QString kKey = QStringLiteral("key");

TEST_F(LocalRepoTest, MissingAndBlankTextsReadByTheAbsentValueRules)
{
    struct Case {
        const char* name;
        std::optional<QString> stored;
    };
    const std::vector<Case> cases = {
        {"missing", std::nullopt},
        {"empty", QStringLiteral("")},
        {"only white space", QStringLiteral(" \t\n ")},
    };
    for (const Case& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        // All cases share one key, so it is removed first; otherwise the missing case would depend
        // on running before the others.
        LocalRepo::removeKey(kKey);
        if (testCase.stored) {
            LocalRepo::writeText(kKey, *testCase.stored);
        }
        // Qt compares a null and an empty QString as equal, so this accepts either one for a
        // missing key. White space has to come back untrimmed.
        EXPECT_EQ(LocalRepo::readText(kKey), testCase.stored.value_or(QString())) << "text with a default";
        // The optional form is what tells a missing key (nullopt) from a stored empty text.
        EXPECT_EQ(LocalRepo::readOptText(kKey), testCase.stored) << "text without a default";
        // Blank text counts as no record rather than as malformed JSON, so neither this read nor
        // the list read below may throw.
        EXPECT_EQ(LocalRepo::readRecord(kKey, &Note::fromJson), std::nullopt) << "JSON record";
        EXPECT_TRUE(LocalRepo::readRecords(kKey, &Note::fromJson).isEmpty()) << "JSON list";
    }
    EXPECT_EQ(LocalRepo::readOptBool(QStringLiteral("missing")), std::nullopt);
    EXPECT_EQ(LocalRepo::readOptInteger(QStringLiteral("missing")), std::nullopt);
    EXPECT_EQ(LocalRepo::readOptTextList(QStringLiteral("missing")), std::nullopt);
}

TEST_F(LocalRepoTest, RecordsAreStoredAsCompactJsonAndReadBackInOrder)
{
    const Note note{QStringLiteral("Algebra"), 12};
    // Covers quotes that JSON must escape, letters outside ASCII, a negative number and a null
    // title, which still matches if it comes back merely empty.
    const QList<Note> notes = {note, {QStringLiteral("Grüße \"x\""), -1}, {QString(), 0}};

    LocalRepo::writeRecord(kKey, note);
    EXPECT_EQ(LocalRepo::readText(kKey), QStringLiteral(R"({"title":"Algebra","pages":12})"));
    EXPECT_EQ(LocalRepo::readRecord(kKey, &Note::fromJson), note);

    LocalRepo::writeRecords(kKey, notes);
    EXPECT_EQ(LocalRepo::readRecords(kKey, &Note::fromJson), notes);

    // An empty list is written as "[]" and does not remove the key, yet it reads the same as a
    // missing one.
    LocalRepo::writeRecords(kKey, QList<Note>());
    EXPECT_EQ(LocalRepo::readText(kKey), QStringLiteral("[]"));
    EXPECT_TRUE(LocalRepo::readRecords(kKey, &Note::fromJson).isEmpty());
}

TEST_F(LocalRepoTest, JsonThatDoesNotDecodeToWhatIsAskedIsAFormatErrorNamingThePlace)
{
    enum class Reader { Record, List };
    struct Case {
        const char* stored;
        Reader reader;
        std::string path;
    };
    // An empty path means the fault is at the root: text that does not parse, or an object where a
    // list is asked and the reverse. List positions count from zero, so 1.5 in the second element
    // is reported as "[1].pages".
    const std::vector<Case> cases = {
        {"{\"title\":", Reader::Record, ""},
        {"[{\"title\":\"a\",\"pages\":1}]", Reader::Record, ""},
        {"{\"title\":5,\"pages\":1}", Reader::Record, "title"},
        {"not json", Reader::List, ""},
        {"{\"title\":\"a\",\"pages\":1}", Reader::List, ""},
        {"[{\"title\":\"a\",\"pages\":1},5]", Reader::List, "[1]"},
        {"[{\"title\":\"a\",\"pages\":1},{\"title\":\"b\",\"pages\":1.5}]", Reader::List, "[1].pages"},
    };
    for (const Case& testCase : cases) {
        SCOPED_TRACE(testCase.stored);
        LocalRepo::writeText(kKey, QString::fromUtf8(testCase.stored));
        try {
            if (testCase.reader == Reader::Record) {
                (void)LocalRepo::readRecord(kKey, &Note::fromJson);
            } else {
                (void)LocalRepo::readRecords(kKey, &Note::fromJson);
            }
            // Reached only when the read returns normally. An exception of another type passes the
            // handler below and fails the test by itself.
            ADD_FAILURE() << "no FormatError";
        } catch (const tk::FormatError& error) {
            EXPECT_EQ(error.path(), testCase.path) << error.what();
        }
    }
}

TEST_F(LocalRepoTest, AKeyOfAnotherKindIsAKindErrorForEveryTypedRead)
{
    LocalRepo::writeBool(QStringLiteral("GUEST_MODE"), true);
    EXPECT_THROW((void)LocalRepo::readText(QStringLiteral("GUEST_MODE")), preferences::KindError);
    // The kind is checked before any parsing: a stored bool gives a KindError here, not the
    // FormatError that bad JSON gives.
    EXPECT_THROW((void)LocalRepo::readRecord(QStringLiteral("GUEST_MODE"), &Note::fromJson), preferences::KindError);
    EXPECT_THROW((void)LocalRepo::readRecords(QStringLiteral("GUEST_MODE"), &Note::fromJson), preferences::KindError);
    EXPECT_THROW((void)LocalRepo::readOptInteger(QStringLiteral("GUEST_MODE")), preferences::KindError);
    EXPECT_THROW((void)LocalRepo::readOptTextList(QStringLiteral("GUEST_MODE")), preferences::KindError);
}

TEST_F(LocalRepoTest, WritesThatApplyAndWritesThatWaitAllSurviveARestart)
{
    LocalRepo::writeText(QStringLiteral("text"), QStringLiteral("abc"));
    LocalRepo::writeBool(QStringLiteral("bool"), false);
    // Too large for 32 bits, so narrowing anywhere on the way to the file and back would show.
    LocalRepo::writeInteger(QStringLiteral("integer"), 1'234'567'890'123);
    LocalRepo::writeTextList(QStringLiteral("list"), {QStringLiteral("b"), QStringLiteral("a")});
    LocalRepo::writeRecord(QStringLiteral("record"), Note{QStringLiteral("n"), 1});
    LocalRepo::writeText(QStringLiteral("removed"), QStringLiteral("x"));
    LocalRepo::removeKey(QStringLiteral("removed"));
    // The only write awaited before the restart. The ones before it and the one after it are left
    // to finish on their own and must survive too.
    EXPECT_TRUE(saved(LocalRepo::writeText(QStringLiteral("waited"), QStringLiteral("w"))));
    LocalRepo::writeText(QStringLiteral("after the wait"), QStringLiteral("late"));

    // Stands in for a restart: the reads below have to work on a store that is opened again.
    SharedStore::closeForTesting();

    EXPECT_EQ(LocalRepo::readOptText(QStringLiteral("text")), QStringLiteral("abc"));
    // Comparing an optional with false looks at the contained value, so an absent key, being
    // nullopt, would fail here.
    EXPECT_EQ(LocalRepo::readOptBool(QStringLiteral("bool")), false);
    EXPECT_EQ(LocalRepo::readOptInteger(QStringLiteral("integer")), 1'234'567'890'123);
    EXPECT_EQ(LocalRepo::readOptTextList(QStringLiteral("list")),
              (QStringList{QStringLiteral("b"), QStringLiteral("a")}));
    EXPECT_EQ(LocalRepo::readRecord(QStringLiteral("record"), &Note::fromJson), (Note{QStringLiteral("n"), 1}));
    EXPECT_FALSE(LocalRepo::hasKey(QStringLiteral("removed")));
    EXPECT_EQ(LocalRepo::readOptText(QStringLiteral("waited")), QStringLiteral("w"));
    EXPECT_EQ(LocalRepo::readOptText(QStringLiteral("after the wait")), QStringLiteral("late"));

    EXPECT_TRUE(saved(LocalRepo::clearAll()));
    SharedStore::closeForTesting();
    EXPECT_FALSE(LocalRepo::hasKey(QStringLiteral("text")));
}

TEST_F(LocalRepoTest, ListsAreCopiedOnWriteAndOnRead)
{
    QStringList written = {QStringLiteral("1")};
    LocalRepo::writeTextList(kKey, written);
    written.append(QStringLiteral("changed after the write"));

    // The dereference relies on the write above; on an empty optional it would be undefined
    // behaviour.
    QStringList read = *LocalRepo::readOptTextList(kKey);
    read.append(QStringLiteral("changed after the read"));

    EXPECT_EQ(LocalRepo::readOptTextList(kKey), QStringList{QStringLiteral("1")});
}

TEST_F(LocalRepoTest, AFailedOpenFailsEveryOperationTheSameWayForGood)
{
    QFile blocker(tempPath(QStringLiteral("blocker")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    // The parent of this path is a regular file, so no database can be created under it. The error
    // is expected from the operations below, not from this call.
    SharedStore::useFileForTesting(tempPath(QStringLiteral("blocker/preferences.sqlite")));

    const std::vector<std::pair<const char*, std::function<void()>>> operations = {
        {"hasKey", [] { (void)LocalRepo::hasKey(kKey); }},
        {"readText", [] { (void)LocalRepo::readText(kKey); }},
        {"readOptBool", [] { (void)LocalRepo::readOptBool(kKey); }},
        {"readRecords", [] { (void)LocalRepo::readRecords(kKey, &Note::fromJson); }},
        {"writeText", [] { LocalRepo::writeText(kKey, QStringLiteral("x")); }},
        {"writeRecord", [] { LocalRepo::writeRecord(kKey, Note{}); }},
        {"removeKey", [] { LocalRepo::removeKey(kKey); }},
        {"clearAll", [] { LocalRepo::clearAll(); }},
    };
    std::optional<std::string> firstMessage;
    const auto expectOpenError = [&](const char* name, const std::function<void()>& operation) {
        try {
            operation();
            ADD_FAILURE() << name << " did not fail";
        } catch (const preferences::OpenError& error) {
            // On the first operation there is no earlier message, so the text is compared with
            // itself; each later one must repeat the message before it.
            EXPECT_EQ(error.what(), firstMessage.value_or(error.what())) << name;
            firstMessage = error.what();
        }
    };
    for (const auto& [name, operation] : operations) {
        expectOpenError(name, operation);
    }

    // With the obstacle gone an open could succeed, so the same error now shows that the first
    // failure is remembered. Index 1 is readText and depends on the order of the list above.
    ASSERT_TRUE(QFile::remove(blocker.fileName()));
    expectOpenError("readText once the cause is gone", operations[1].second);
}

} // namespace
