#include "app/helpers/test_submission.h"

#include "app/blocs/test_series/attempt_journal/attempt_journal.h"
#include "app/blocs/test_series/test_paper_bloc/test_paper_bloc.h"
#include "app/config/flavor_config.h"
#include "app/helpers/test_helper.h"
#include "app/models/tests/end_test_attempt_request_resource.h"
#include "toolkit/json/json.h"
#include "toolkit/time/clock.h"

#include <QDir>
#include <QStandardPaths>
#include <QTemporaryFile>

#include <stdexcept>

namespace {

bool isFolderSafe(const QString& id)
{
    return !id.contains(QLatin1Char('/')) && !id.contains(QLatin1Char('\\')) && !id.contains(QLatin1String(".."));
}

} // namespace

namespace test_submission {

tk::Json answerFile(const QString& partialMarking, TestAnswerPaper paper)
{
    TestHelper result;
    const OverviewEntity overview = result.prepareTestData(partialMarking, paper, TestPaperBloc::globalQuestionsList,
                                                           TestPaperBloc::globalQuestionsListTranslated);
    tk::Json file = paper.toJson();
    tk::Json sections = tk::Json::array();
    for (const SectionOverviewEntity& section : overview.sectionOverviewEntityList)
        sections.push_back(section.toJson());
    file["test_sections_overview"] = std::move(sections);
    file["version"] = "2";
    return file;
}

TestSubmissionRecord begin(const QString& partialMarking, const TestAnswerPaper& paper, const QString& seriesId)
{
    return {.testId = paper.id,
            .testSeriesId = paper.testSeriesId,
            .answerFile = QString::fromUtf8(tk::dumpJson(answerFile(partialMarking, paper))),
            .timeRemaining = paper.timeRemaining,
            .score = TestHelper::calculateScore(paper),
            .seriesId = seriesId};
}

QString uploadFolder(const QString& testSeriesId, const QString& testId, const QString& stamp)
{
    if (!isFolderSafe(testSeriesId) || !isFolderSafe(testId))
        throw std::invalid_argument("the test's id cannot name an upload folder");
    return FlavorConfig::instance().alias.value_or(QString()) + QLatin1Char('/') + testSeriesId + QLatin1Char('/') +
           testId + QLatin1Char('/') + stamp + QLatin1Char('/');
}

QCoro::Task<QString> uploadAnswerFile(BucketFileUploadHelper::ShowMessage showMessage, QString text, QString folder,
                                      QString stamp)
{
    // The user's own cache folder, not the shared temporary one: the file
    // holds the answers. QTemporaryFile makes it readable by its owner only
    // and removes it when it goes.
    const QString cache = QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + QStringLiteral("/answers");
    if (!QDir().mkpath(cache))
        throw std::runtime_error("the answer file's folder cannot be made");
    QTemporaryFile file(cache + QLatin1Char('/') + stamp + QStringLiteral("-XXXXXX.json"));
    if (!file.open() || file.write(text.toUtf8()) < 0 || !file.flush())
        throw std::runtime_error("the answer file cannot be written");
    file.close();
    QString path = file.fileName();
    QString url =
        co_await BucketFileUploadHelper::uploadFile(std::move(showMessage), std::move(path), Mime::json, folder);
    co_return url;
}

QCoro::Task<QString> createAndUploadJsonFile(BucketFileUploadHelper::ShowMessage showMessage, AttemptJournal& journal,
                                             TestSubmissionRecord record)
{
    if (record.answerUrl)
        co_return *record.answerUrl;
    QString stamp = QString::number(tk::now().toMSecsSinceEpoch());
    QString folder = uploadFolder(record.testSeriesId, record.testId, stamp);
    QString text = record.answerFile;
    const QString url =
        co_await uploadAnswerFile(std::move(showMessage), std::move(text), std::move(folder), std::move(stamp));
    record.answerUrl = url;
    journal.recordSubmission(record);
    (void)co_await journal.commit();
    co_return url;
}

tk::Json endRequestBody(const TestSubmissionRecord& record, const QString& answerUrl)
{
    return EndTestAttemptRequestResource{.id = record.testId,
                                         .answer = answerUrl,
                                         .timeRemaining = record.timeRemaining,
                                         .marks = record.score,
                                         .additionalAttributes =
                                             EndTestAttemptRequestResource::fetchAdditionalAttributes(record.seriesId)}
        .toJson();
}

} // namespace test_submission
