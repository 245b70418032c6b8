#include "app/blocs/omr_test/omr_result/omr_result_bloc.h"

#include "app/helpers/logging_helper.h"
#include "app/storage/local_repo.h"
#include "toolkit/text/number_parse.h"

#include <exception>
#include <memory>

namespace {

// The key entry a sheet row past the end of the key stands with.
TestOmrSolution omrResultEntryWithoutKey(const TestOmrAttemptModel& row)
{
    TestOmrSolution entry;
    entry.questionNo = tk::parseInteger(row.questionNo);
    return entry;
}

} // namespace

std::optional<TestOmrSolutionModel> OmrResultBloc::storedAnswerKey(const QString& testId)
{
    try {
        return LocalRepo().getOmrTestSolution(testId);
    } catch (const std::exception& error) {
        dLog(QStringLiteral("The stored OMR answer key does not read: ") + QString::fromUtf8(error.what()));
        return std::nullopt;
    }
}

OmrResultBloc::OmrResultBloc() : Bloc(OmrResultInitial{})
{
    on<LoadOmrResult>([this](LoadOmrResult event, Emit emit) -> QCoro::Task<> {
        load(event, emit);
        co_return;
    });
}

void OmrResultBloc::load(const LoadOmrResult& event, Emit& emit)
{
    emit(OmrResultLoading{});
    TestOmrModel& record = *event.record;
    const std::optional<TestOmrSolutionModel> key = storedAnswerKey(record.id);
    if (!key || !key->data) {
        emit(OmrResultError{});
        return;
    }
    const QList<TestOmrSolution>& entries = *key->data;
    const bool fifthOptionUnmarked = record.enableNegativeMarksForFifthOption.value_or(QString()) == u"0";
    // Copied, so copies of the record made before keep the sheet they had.
    QList<TestOmrAttemptModel> rows = *record.testAttempt.rows;
    bool remarked = false;
    OmrResultLoaded loaded{.record = event.record};
    for (qsizetype index = 0; index < rows.size(); ++index) {
        TestOmrAttemptModel& row = rows[index];
        if (index >= entries.size()) {
            loaded.unattempted.append(omrResultEntryWithoutKey(row));
            continue;
        }
        const TestOmrSolution& entry = entries.at(index);
        if (row.state == TestOmrAttemptState::unattempted) {
            loaded.unattempted.append(entry);
        } else if (entry.solution && row.optionSelected == *entry.solution) {
            loaded.correct.append(entry);
        } else if (row.optionSelected == u"E" && fifthOptionUnmarked) {
            loaded.unattempted.append(entry);
            row.state = TestOmrAttemptState::unattempted;
            remarked = true;
        } else {
            loaded.incorrect.append(entry);
        }
    }
    if (remarked) {
        record.testAttempt.rows = std::make_shared<QList<TestOmrAttemptModel>>(std::move(rows));
        (void)LocalRepo().updateTestOmrModelById(record);
    }
    emit(std::move(loaded));
}
