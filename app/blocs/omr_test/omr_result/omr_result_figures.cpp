#include "app/blocs/omr_test/omr_result/omr_result_figures.h"

#include "app/helpers/ui_helper_dates.h"
#include "app/models/quizzes/test_omr_model.h"
#include "toolkit/text/fixed_decimal.h"
#include "toolkit/text/number_parse.h"

#include <algorithm>

namespace omr_result {

QString scoreText(const TestOmrModel& record, qsizetype correct, qsizetype incorrect)
{
    return tk::toStringAsFixed(record.positiveMarks * double(correct) - record.negativeMarks * double(incorrect), 3);
}

QString accuracyText(qsizetype correct, qsizetype incorrect)
{
    const qsizetype judged = correct + incorrect;
    return tk::toStringAsFixed(judged == 0 ? 0.0 : double(correct) / double(judged) * 100, 2);
}

QString timeTakenText(const TestOmrModel& record)
{
    const qint64 whole = tk::parseInteger(record.time).value_or(0) * 60;
    const qint64 left = tk::parseInteger(record.timeRemaining).value_or(0);
    return UIHelper::formatDuration(std::max<qint64>(whole - left, 0), UIHelper::DurationForm::Long);
}

} // namespace omr_result
