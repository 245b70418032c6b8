// The OMR countdown's store of one tick with 50 attempts of 200 questions
// stored: a copy of the running attempt with its seconds left replaces its
// stored record in the list of attempts, timed until the write is in the
// file. The baseline writes that list's stored text in one bare SQLite
// transaction (INSERT OR REPLACE into a key-value table, SQLite's default
// synchronous FULL) in the same folder. Prints both medians; the last lines
// are "ratio: <tick store time / bare write time>" and its target (at most 2).

#include "app/models/quizzes/test_omr_model.h"
#include "app/storage/local_repo.h"
#include "app/storage/local_repo_keys.h"
#include "app/storage/shared_store.h"
#include "bench/bare_sqlite_write.h"
#include "bench/ratio_report.h"
#include "bench/test_paper/attempt_bench.h"
#include "toolkit/engine/application_setup.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>

#include <qcoro/qcorotask.h>

#include <cstdio>

namespace {

constexpr int kAttempts = 50;
constexpr int kQuestions = 200;
constexpr int kRounds = 60;

TestOmrModel storedAttempt(int number)
{
    TestOmrModel attempt;
    attempt.id = QString::number(7000 + number);
    attempt.title = QStringLiteral("OMR Practice Paper %1").arg(number);
    attempt.testSeriesId = QStringLiteral("301");
    attempt.freeFlag = QStringLiteral("1");
    attempt.optionCount = QStringLiteral("4");
    attempt.time = QStringLiteral("180");
    attempt.questions = QString::number(kQuestions);
    attempt.marks = QString::number(kQuestions * 4);
    attempt.saveFlag = QStringLiteral("1");
    attempt.examTheme = QStringLiteral("jee");
    attempt.completed = number == kAttempts ? QStringLiteral("0") : QStringLiteral("1");
    attempt.timeRemaining = QStringLiteral("5400");
    attempt.pdfUrl = QStringLiteral("https://cdn.example.com/papers/omr-%1.pdf").arg(number);
    attempt.solutionUrl = QStringLiteral("https://cdn.example.com/keys/omr-%1.json").arg(number);
    attempt.initialize();
    static const QString kLetters = QStringLiteral("ABCD");
    for (int position = 0; position < kQuestions; position += 2)
        attempt.attemptQuestion(position, kLetters.at((position + number) % 4), 30 + position % 50);
    return attempt;
}

QCoro::Task<> awaitWrite(LocalRepo::Persisted write, bool* done)
{
    (void)co_await write;
    *done = true;
}

void waitFor(LocalRepo::Persisted write)
{
    bool done = false;
    (void)awaitWrite(std::move(write), &done);
    bench::runUntil([&done] { return done; });
}

} // namespace

int main(int argc, char* argv[])
{
    tk::prepareApplication();
    QCoreApplication application(argc, argv);
    QTemporaryDir folder(QDir::homePath() + QStringLiteral("/.omr-tick-bench-XXXXXX"));
    SharedStore::useFileForTesting(folder.filePath(QStringLiteral("preferences.sqlite")));

    QList<TestOmrModel> attempts;
    for (int number = 1; number <= kAttempts; ++number)
        attempts.append(storedAttempt(number));
    const LocalRepo repo;
    waitFor(repo.saveTestOMRModelsList(attempts));
    const TestOmrModel running = attempts.back();

    // What each tick stores: the running attempt with its seconds left.
    const double tick = bench::medianMicroseconds(kRounds, [&](int round) {
        waitFor(repo.updateTestOmrModelById(running.copyWith(QString::number(5399 - round))));
    });
    const QStringList stored = LocalRepo::readOptTextList(local_repo_keys::kOmrTestData).value_or(QStringList());
    if (stored.size() != kAttempts ||
        repo.getTestOmrModelById(running.id)->timeRemaining != QString::number(5399 - kRounds + 1)) {
        std::fprintf(stderr, "the attempts were not stored as expected\n");
        return 1;
    }

    // The list as the store writes it: the JSON array of the records' texts.
    const QString text =
        QString::fromUtf8(QJsonDocument(QJsonArray::fromStringList(stored)).toJson(QJsonDocument::Compact));
    const std::optional<double> bareWrite = bench::bareWriteMicroseconds(folder.filePath(QStringLiteral("bare.sqlite")),
                                                                         local_repo_keys::kOmrTestData, text, kRounds);
    if (!bareWrite)
        return 1;
    const double bare = *bareWrite;

    std::printf("tick: %.1f us per tick's store of one attempt among %d of %d questions, in the file (%lld bytes)\n",
                tick, kAttempts, kQuestions, static_cast<long long>(text.toUtf8().size()));
    std::printf("bare: %.1f us per write of the same list in one bare SQLite transaction\n", bare);
    printRatio(Ratio::of(tick, bare), 2);
    return 0;
}
