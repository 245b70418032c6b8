// The child of journal_kill_test.sh: answers the demo paper's questions one
// after another through the paper and attempted-flag controllers, and appends
// "committed <step>" to the report file once the answer journal has written
// each step. Started again after being killed, it first checks the store's
// file (PRAGMA integrity_check) and that the journal holds the last reported
// step, or the one after it whose report the kill cut off, and nothing half
// written; then it resumes from there. With --verify it stops after the
// check. Exit codes: 0 verified, 2 answers lost or wrong, 3 damaged file,
// 4 the attempt did not start, 5 a write failed.
//
// Step s answers question s % 5 + 1 for the (s / 5)th time: the one-answer
// questions 1 and 4 with option round % 4 + 1, the several-answer question 2
// adds option round % 4 + 1, the typed questions 3 and 5 get the text
// "v<round>"; each is also marked attempted.

#include "app/blocs/test_series/attempt_journal/attempt_journal.h"
#include "app/blocs/test_series/is_attempted/is_attempted_bloc.h"
#include "app/blocs/test_series/test_paper_bloc/test_paper_bloc.h"
#include "app/config/flavor_config.h"
#include "app/storage/local_repo.h"
#include "app/storage/local_repo_keys.h"
#include "app/storage/shared_store.h"
#include "platform/os/package_info.h"
#include "tests/support/fixture_file.h"
#include "tools/loopback-http/fake_http_server.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStringList>
#include <QVariant>

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <set>

namespace {

constexpr qint64 kQuestions = 5;

[[noreturn]] void fail(int code, const QString& why)
{
    std::fprintf(stderr, "journal_kill_child: %s\n", qPrintable(why));
    std::fflush(stderr);
    std::_Exit(code);
}

// What question `number` holds after steps 0 to `last`: its selected options
// or typed text, as text, "" before its first step.
QString expectedAnswer(qint64 number, qint64 last)
{
    if (last < number - 1)
        return {};
    const qint64 round = (last - (number - 1)) / kQuestions;
    switch (number) {
    case 2: {
        QStringList options;
        for (qint64 option = 1; option <= qMin<qint64>(round, 3) + 1; ++option)
            options.append(QString::number(option));
        return QStringLiteral("options ") + options.join(QLatin1Char(','));
    }
    case 3:
    case 5:
        return QStringLiteral("typed v") + QString::number(round);
    default:
        return QStringLiteral("options ") + QString::number(round % 4 + 1);
    }
}

QString heldAnswer(const QuestionDetails& question)
{
    QStringList selected;
    QStringList typed;
    for (const Option& option : question.options) {
        if (option.isSubjectiveAnswer)
            typed.append(option.option.value_or(QString()));
        else if (option.selected)
            selected.append(QString::number(option.optionNumber));
    }
    if (!typed.isEmpty())
        return QStringLiteral("typed ") + typed.join(QLatin1Char('|'));
    return selected.isEmpty() ? QString() : QStringLiteral("options ") + selected.join(QLatin1Char(','));
}

// Whether the paper and flags are exactly what steps 0 to `last` leave.
bool holdsSteps(const TestAnswerPaper& paper, const QList<bool>& attempted, qint64 last, QString& difference)
{
    for (const TestAnswerSection& section : paper.testSections) {
        for (const QuestionDetails& question : section.questions) {
            const qint64 number = question.questionNumber;
            const QString expected = expectedAnswer(number, last);
            const QString held = heldAnswer(question);
            const bool stepped = !expected.isEmpty();
            if (held != expected || question.state != (stepped ? 2 : 1) ||
                attempted.value(number - 1, false) != stepped) {
                difference = QStringLiteral("question %1 after step %2: expected \"%3\", holds \"%4\" (state %5)")
                                 .arg(number)
                                 .arg(last)
                                 .arg(expected, held)
                                 .arg(question.state);
                return false;
            }
        }
    }
    return true;
}

void checkIntegrity(const QString& path)
{
    if (!QFileInfo::exists(path))
        return;
    {
        QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("integrity"));
        database.setDatabaseName(path);
        if (!database.open())
            fail(3, QStringLiteral("the store does not open"));
        QSqlQuery query(database);
        if (!query.exec(QStringLiteral("PRAGMA integrity_check")) || !query.next() ||
            query.value(0).toString() != QLatin1String("ok"))
            fail(3, QStringLiteral("integrity_check: ") + query.value(0).toString());
    }
    QSqlDatabase::removeDatabase(QStringLiteral("integrity"));
}

// The last step the report file names on a whole line; -1 for none.
qint64 lastReportedStep(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    qint64 last = -1;
    const QList<QByteArray> lines = file.readAll().split('\n');
    // The last part is what follows the last newline: a line the kill cut.
    for (qsizetype index = 0; index + 1 < lines.size(); ++index) {
        if (lines[index].startsWith("committed "))
            last = lines[index].mid(10).toLongLong();
    }
    return last;
}

void runUntil(const std::function<bool()>& done)
{
    while (!done())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

TestTitleData demoTest()
{
    return TestTitleData::fromJson({{"id", "301"},
                                    {"title", "Demo mock"},
                                    {"test_series_id", "7"},
                                    {"time", "30"},
                                    {"questions", "5"},
                                    {"marks", "10"},
                                    {"shuffle_questions", "0"},
                                    {"is_completed", false},
                                    {"is_test_attempted", false},
                                    {"date_time", "2024-05-01T10:00:00"},
                                    {"enddatetime", "2024-05-02T10:00:00"}});
}

std::vector<TestPaperEvent> stepEvents(qint64 step)
{
    const qint64 number = step % kQuestions + 1;
    const qint64 round = step / kQuestions;
    if (number == 3 || number == 5) {
        return {UpdateOptionEvent{.questionNumber = number,
                                  .selected = true,
                                  .kind = UpdateOptionEvent::kChoose,
                                  .typedAnswer = Option{.option = QStringLiteral("v") + QString::number(round),
                                                        .optionNumber = 2,
                                                        .optionval = QString(),
                                                        .selected = true,
                                                        .isSubjectiveAnswer = true}}};
    }
    return {UpdateOptionEvent{
        .questionNumber = number, .optionNumber = round % 4 + 1, .selected = true, .kind = UpdateOptionEvent::kChoose}};
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    if (arguments.size() < 3)
        fail(1, QStringLiteral("usage: journal_kill_child <store file> <report file> [--verify]"));
    const QString storePath = arguments[1];
    const bool verifyOnly = arguments.contains(QStringLiteral("--verify"));

    checkIntegrity(storePath);
    const qint64 reported = lastReportedStep(arguments[2]);

    ts::FakeHttpServer server;
    server.on("GET", QStringLiteral("/papers/en"),
              ts::FakeReply::json(ts::fixtureJson(QStringLiteral("tests/question_paper_en.json"))));
    server.on("GET", QStringLiteral("/api/Test_Series/test_section"),
              ts::FakeReply::json(ts::fixtureJson(QStringLiteral("tests/test_section.json"))));
    os::PackageInfo::setSourceForTesting([] { return os::PackageInfo{.version = QStringLiteral("2.10.1")}; });
    FlavorConfig& config = FlavorConfig::create({});
    config.baseUrl = server.url(QStringLiteral("api/")).toString();
    config.baseUrlAlias = config.baseUrl;
    SharedStore::useFileForTesting(storePath);
    (void)LocalRepo::writeText(local_repo_keys::kUserId, QStringLiteral("41"));

    AttemptJournal journal([](const QString& text) { fail(5, text); });
    TestPaperBloc paperBloc(NetworkHelper(), journal);
    IsAttemptedBloc attemptedBloc(journal);
    const tk::Subscription screen = paperBloc.subscribe([&](const TestPaperState& state) {
        if (const auto* loaded = std::get_if<TestQuestionsLoaded>(&state)) {
            paperBloc.add(GetJsonModelEvent{.test = demoTest()});
            attemptedBloc.add(InitiateListEvent{.count = loaded->questions.size()});
        }
        if (const auto* error = std::get_if<TestPaperError>(&state))
            fail(4, error->message);
    });
    paperBloc.add(UpdateTestsubmissionEvent{.submitted = false});
    paperBloc.add(UpdateQuestionDetailsEvent{.url = server.url(QStringLiteral("papers/en")).toString()});
    paperBloc.add(UpdateTranslationQuestionDetailsEvent{.url = QString()});
    const auto journalWritten = [&journal] { return journal.state().saved >= journal.state().recorded; };
    runUntil([&] { return std::holds_alternative<TestPaperLoaded>(paperBloc.state()) && journalWritten(); });

    const TestAnswerPaper& paper = std::get<TestPaperLoaded>(paperBloc.state()).paper.get();
    const QList<bool>& attempted = *std::get<IsQuestionAttemptedState>(attemptedBloc.state()).flags;
    QString difference;
    qint64 step = reported;
    if (!holdsSteps(paper, attempted, reported, difference)) {
        // The kill may have come between a write and its report.
        QString next;
        if (!holdsSteps(paper, attempted, reported + 1, next))
            fail(2, difference + QStringLiteral("; ") + next);
        step = reported + 1;
    }
    if (verifyOnly) {
        std::printf("verified: the journal holds step %lld (last reported %lld)\n", step, reported);
        return 0;
    }

    QFile report(arguments[2]);
    if (!report.open(QIODevice::Append))
        fail(1, QStringLiteral("cannot write the report file"));
    // A step found written but not reported is reported now: were this run
    // killed after its next write too, the check would find the journal two
    // steps past the report.
    if (step > reported) {
        report.write("committed " + QByteArray::number(step) + '\n');
        report.flush();
    }
    for (;;) {
        ++step;
        for (const TestPaperEvent& event : stepEvents(step))
            paperBloc.add(event);
        attemptedBloc.add(MarkQuestionAsAttempted{.questionNumber = step % kQuestions + 1, .attempted = true});
        runUntil(journalWritten);
        report.write("committed " + QByteArray::number(step) + '\n');
        report.flush();
    }
}
