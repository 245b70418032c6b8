#include "app/storage/attempt_journal_writer.h"

#include "app/models/tests/test_attempt_journal.h"
#include "tests/support/qt_printers.h"
#include "toolkit/json/json.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

QuestionDetails writerQuestion(qint64 number)
{
    const QString text = QStringLiteral("Question %1 \"quoted\"\n").arg(number);
    return {.question = text,
            .questionNumber = number,
            .state = 1,
            .options = {Option{.option = QStringLiteral("A"), .optionNumber = 1},
                        Option{.option = QStringLiteral("B"), .optionNumber = 2}}};
}

TestAttemptJournal writerJournal()
{
    TestAnswerSection first{.sectionId = QStringLiteral("1"), .questions = {writerQuestion(1), writerQuestion(2)}};
    first.translation = {writerQuestion(1), writerQuestion(2)};
    const TestAnswerSection second{.sectionId = QStringLiteral("2"), .questions = {writerQuestion(3)}};
    return {.paper = {.id = QStringLiteral("301"), .testSections = {first, second}},
            .attempted = {false, true, false},
            .seed = 17};
}

// Each step changes the journal as an attempt does; the writer's text must
// stay that of the whole journal, also where it kept a question's text.
TEST(AttemptJournalWriter, WritesTheWholeJournalAsItChanges)
{
    using Change = std::function<void(TestAttemptJournal&)>;
    const std::vector<std::pair<const char*, Change>> steps = {
        {"first write", [](TestAttemptJournal&) {}},
        {"same journal again", [](TestAttemptJournal&) {}},
        {"an option chosen",
         [](TestAttemptJournal& journal) {
             journal.paper.testSections[0].questions[1].options[0].selected = true;
             journal.paper.testSections[0].questions[1].state = 2;
         }},
        {"a translated question changed",
         [](TestAttemptJournal& journal) { journal.paper.testSections[0].translation[0].timeConsumed = 9; }},
        {"a typed answer marked, nothing else",
         [](TestAttemptJournal& journal) {
             journal.paper.testSections[1].questions[0].options[1].isSubjectiveAnswer = true;
         }},
        {"the paper's own members",
         [](TestAttemptJournal& journal) {
             journal.paper.timeRemaining = 42;
             journal.attempted[2] = true;
             journal.clock = ExamClockRecord{};
         }},
        {"a question fewer", [](TestAttemptJournal& journal) { journal.paper.testSections[1].questions.clear(); }},
        {"another paper", [](TestAttemptJournal& journal) { journal = writerJournal(); }},
    };
    AttemptJournalWriter writer;
    TestAttemptJournal journal = writerJournal();
    for (const auto& [name, change] : steps) {
        SCOPED_TRACE(name);
        change(journal);
        const QString text = writer.text(journal);
        EXPECT_EQ(text, QString::fromUtf8(tk::dumpJson(journal.toJson())));
        EXPECT_EQ(TestAttemptJournal::fromJson(tk::parseJson(text)), journal);
    }
}

} // namespace
