#pragma once

#include "app/helpers/bucket_file_upload_helper.h"
#include "app/models/tests/test_submission_record.h"
#include "toolkit/json/json_fwd.h"

#include <QString>

#include <qcoro/qcorotask.h>

class AttemptJournal;
struct TestAnswerPaper;

// The steps of a native test's submission that the submission dialog and
// the start gate (finishing a submission a kill interrupted) share. Each
// step's result is committed to the attempt's journal before the next
// starts.
namespace test_submission {

// The answer file of `paper`: the paper's JSON, its section summaries
// ("test_sections_overview", computed against the attempt's question lists
// as the result is) and "version" "2". Throws what
// TestHelper::prepareTestData throws.
[[nodiscard]] tk::Json answerFile(const QString& partialMarking, TestAnswerPaper paper);

// What a submission of `paper` (its "time_remaining" the seconds left)
// begins with: the answer file and the score. Throws tk::FormatError when
// either cannot be computed.
[[nodiscard]] TestSubmissionRecord begin(const QString& partialMarking, const TestAnswerPaper& paper,
                                         const QString& seriesId);

// The storage folder of an answer file: the flavor's alias, the paper's
// series id, its id and `stamp`, each followed by "/". Throws
// std::invalid_argument when an id holds "/", "\" or "..", which would
// move the file out of its folder.
[[nodiscard]] QString uploadFolder(const QString& testSeriesId, const QString& testId, const QString& stamp);

// Uploads `text` as an answer file into the storage `folder` and gives its
// address. The file is written owner-only to the user's cache folder, named
// after `stamp`, uploaded with BucketFileUploadHelper::uploadFile and
// deleted. Throws what the upload throws.
[[nodiscard]] QCoro::Task<QString> uploadAnswerFile(BucketFileUploadHelper::ShowMessage showMessage, QString text,
                                                    QString folder, QString stamp);

// The address of `record`'s uploaded answer file: the one it names, or a new
// upload (uploadAnswerFile), committed to the journal before it is given.
// Throws what the upload throws.
[[nodiscard]] QCoro::Task<QString> createAndUploadJsonFile(BucketFileUploadHelper::ShowMessage showMessage,
                                                           AttemptJournal& journal, TestSubmissionRecord record);

// The end-of-attempt body of `record` with its answer file at `answerUrl`
// and the series' stored pre-test answers.
[[nodiscard]] tk::Json endRequestBody(const TestSubmissionRecord& record, const QString& answerUrl);

} // namespace test_submission
