// A submission of a 200-question paper in one run with its bare baseline:
// the submission's steps as the dialog runs them (the record with the
// answer file and the score committed to the journal, the file written,
// uploaded through the presigned URL and deleted, its address committed, the
// end request's body committed and sent, the journal removed once the
// attempt record is in hand), against the same three requests (presigned
// URL, PUT of the file, end request) sent bare with one
// QNetworkAccessManager. Prints both medians; the last lines are
// "ratio: <submission time / bare time>" and its target (at most 2).

#include "app/blocs/test_series/attempt_journal/attempt_journal.h"
#include "app/blocs/test_series/end_test_attempt/end_test_attempt_bloc.h"
#include "app/helpers/test_submission.h"
#include "bench/ratio_report.h"
#include "bench/test_paper/attempt_bench.h"
#include "toolkit/async/detach.h"
#include "toolkit/engine/application_setup.h"
#include "toolkit/json/json.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTemporaryDir>

#include <cstdio>

namespace {

constexpr int kQuestions = 200;
constexpr int kSections = 4;
constexpr int kRounds = 40;

nlohmann::ordered_json attemptReply()
{
    return {{"status", 200},
            {"msg", "ok"},
            {"data",
             {{"test_attempt",
               {{"id", "9001"},
                {"test_id", "301"},
                {"user_id", "41"},
                {"is_completed", "1"},
                {"is_attempted", "1"},
                {"answer", ""},
                {"answer_url", "u"},
                {"time_remaining", "0"},
                {"marks", "0.0"},
                {"started_on", "2026-01-01 10:00:00"},
                {"updated_on", "2026-01-01 10:30:00"}}}}},
            {"message", "ok"}};
}

void waitFor(QNetworkReply* reply)
{
    bench::runUntil([reply] { return reply->isFinished(); });
    if (reply->error() != QNetworkReply::NoError)
        std::fprintf(stderr, "bare request failed: %s\n", qPrintable(reply->errorString()));
    reply->deleteLater();
}

} // namespace

int main(int argc, char* argv[])
{
    tk::prepareApplication();
    QCoreApplication application(argc, argv);
    QTemporaryDir folder(QDir::homePath() + QStringLiteral("/.submission-bench-XXXXXX"));
    ts::FakeHttpServer server;
    bench::prepareAttempt(server, kQuestions, kSections, folder.filePath(QStringLiteral("preferences.sqlite")));
    const QString presigned = server.url(QStringLiteral("put/answer.json")).toString();
    server.on("POST", QStringLiteral("/api//post/generateTencentPresignedUrl"),
              ts::FakeReply::json(
                  {{"status", 200},
                   {"data",
                    {{"presignedUrl", presigned.toStdString()},
                     {"actualUrl", server.url(QStringLiteral("files/answer.json")).toString().toStdString()}}}}));
    server.on("PUT", QStringLiteral("/put/answer.json"), ts::FakeReply::empty(200));
    server.on("POST", QStringLiteral("/api/Test_Series/end_test_attemptv4"), ts::FakeReply::json(attemptReply()));

    AttemptJournal journal([](const QString& text) { std::fprintf(stderr, "%s\n", qPrintable(text)); });
    TestPaperBloc papers(NetworkHelper(), journal);
    EndTestAttemptBloc end(NetworkHelper(), journal);
    const TestTitleData test = bench::attemptTest("120", "0");
    bench::loadAttempt(papers, server, test);
    const TestAnswerPaper paper = *std::get<TestPaperLoaded>(papers.state()).paper;
    const TestSubmissionRecord sample = test_submission::begin(QStringLiteral("0"), paper, QStringLiteral("7"));

    std::vector<double> submissions;
    std::vector<double> bares;
    QNetworkAccessManager network;
    for (int round = 0; round < kRounds; ++round) {
        // The attempt runs again: the last round's journal went with it.
        (void)journal.begin(test);
        journal.recordAnswer(paper);
        bool written = false;
        tk::detach([](AttemptJournal& each, bool& done) -> QCoro::Task<> {
            (void)co_await each.commit();
            done = true;
        }(journal, written));
        bench::runUntil([&written] { return written; });

        submissions.push_back(bench::medianMicroseconds(1, [&] {
            bool loaded = false;
            const tk::Subscription following = end.subscribe([&loaded](const EndTestAttemptState& state) {
                loaded = !std::holds_alternative<EndTestAttemptLoading>(state);
            });
            tk::detach([](AttemptJournal& each, EndTestAttemptBloc& ending,
                          TestAnswerPaper submitted) -> QCoro::Task<> {
                const TestSubmissionRecord record =
                    test_submission::begin(QStringLiteral("0"), submitted, QStringLiteral("7"));
                each.recordSubmission(record);
                (void)co_await each.commit();
                BucketFileUploadHelper::ShowMessage quiet;
                const QString url = co_await test_submission::createAndUploadJsonFile(std::move(quiet), each, record);
                ending.add(LoadEndTestAttempt{.body = test_submission::endRequestBody(record, url)});
            }(journal, end, paper));
            bench::runUntil([&loaded] { return loaded; });
        }));
        if (!std::holds_alternative<EndTestAttemptLoaded>(end.state())) {
            std::fprintf(stderr, "the submission failed\n");
            return 1;
        }

        bares.push_back(bench::medianMicroseconds(1, [&] {
            QNetworkRequest presign(server.url(QStringLiteral("api//post/generateTencentPresignedUrl")));
            presign.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
            waitFor(network.post(presign, QByteArrayLiteral("{\"filePath\":\"a/7/301/1/1.json\"}")));
            QNetworkRequest put{QUrl(presigned)};
            put.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("text/*"));
            waitFor(network.put(put, sample.answerFile.toUtf8()));
            QNetworkRequest ending(server.url(QStringLiteral("api/Test_Series/end_test_attemptv4")));
            ending.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
            waitFor(network.post(ending, tk::dumpJson(test_submission::endRequestBody(sample, presigned))));
        }));
    }
    std::ranges::sort(submissions);
    std::ranges::sort(bares);
    const double submission = submissions[submissions.size() / 2];
    const double bare = bares[bares.size() / 2];
    std::printf("submission with journal commits: %.0f us (median of %d)\n", submission, kRounds);
    std::printf("three bare requests: %.0f us (median of %d)\n", bare, kRounds);
    printRatio(Ratio::of(submission, bare), 2);
    return 0;
}
