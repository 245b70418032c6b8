// An option tap during an exam on a 200-question paper: the paper controller
// applies it, announces the new paper and commits it to the answer journal,
// and the tap is timed until the write is in the file. The baseline writes
// that paper's journal text in one bare SQLite transaction (INSERT OR
// REPLACE into a key-value table, SQLite's default synchronous FULL) in the
// same folder. Prints both medians; the last lines are "ratio: <tap time /
// bare write time>" and its target (at most 2).

#include "app/blocs/test_series/attempt_journal/attempt_journal.h"
#include "app/blocs/test_series/test_paper_bloc/test_paper_bloc.h"
#include "app/models/tests/test_attempt_journal.h"
#include "app/storage/local_repo.h"
#include "app/storage/local_repo_keys.h"
#include "bench/bare_sqlite_write.h"
#include "bench/ratio_report.h"
#include "bench/test_paper/attempt_bench.h"
#include "toolkit/engine/application_setup.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <cstdio>

namespace {

constexpr int kQuestions = 200;
constexpr int kSections = 4;
constexpr int kRounds = 60;

} // namespace

int main(int argc, char* argv[])
{
    tk::prepareApplication();
    QCoreApplication application(argc, argv);
    QTemporaryDir folder(QDir::homePath() + QStringLiteral("/.option-tap-bench-XXXXXX"));
    ts::FakeHttpServer server;
    bench::prepareAttempt(server, kQuestions, kSections, folder.filePath(QStringLiteral("preferences.sqlite")));

    AttemptJournal journal([](const QString& text) { std::fprintf(stderr, "%s\n", qPrintable(text)); });
    TestPaperBloc bloc(NetworkHelper(), journal);
    bench::loadAttempt(bloc, server, bench::attemptTest("120", "1"));
    const auto written = [&journal] { return journal.state().saved >= journal.state().recorded; };
    bench::runUntil(written);

    const double tap = bench::medianMicroseconds(kRounds, [&](int round) {
        bloc.add(UpdateOptionEvent{.questionNumber = round % kQuestions + 1,
                                   .optionNumber = round % 4 + 1,
                                   .selected = true,
                                   .kind = UpdateOptionEvent::kChoose});
        bench::runUntil(written);
    });
    if (journal.state().notSaved) {
        std::fprintf(stderr, "the journal was not saved\n");
        return 1;
    }

    const QString key = local_repo_keys::testAttemptJournal(QStringLiteral("41"), QStringLiteral("301"));
    const QString text = LocalRepo::readText(key);
    const std::optional<double> bareWrite =
        bench::bareWriteMicroseconds(folder.filePath(QStringLiteral("bare.sqlite")), key, text, kRounds);
    if (!bareWrite)
        return 1;
    const double bare = *bareWrite;

    std::printf("tap: %.1f us per option tap on a %d-question paper, applied, announced and committed (%lld bytes)\n",
                tap, kQuestions, static_cast<long long>(text.toUtf8().size()));
    std::printf("bare: %.1f us per write of the same text in one bare SQLite transaction\n", bare);
    printRatio(Ratio::of(tap, bare), 2);
    return 0;
}
