#include "app/models/quizzes/test_omr_attempt_model.h"

#include "toolkit/json/json.h"
#include "toolkit/json/strict_reader.h"

#include <QLatin1StringView>

#include <stdexcept>

namespace {

struct StateCode {
    TestOmrAttemptState state;
    QLatin1StringView code;
};

constexpr StateCode kStateCodes[] = {{TestOmrAttemptState::unattempted, QLatin1StringView("1")},
                                     {TestOmrAttemptState::attempted, QLatin1StringView("2")},
                                     {TestOmrAttemptState::markedForReview, QLatin1StringView("3")}};

} // namespace

TestOmrAttemptState testOmrAttemptStateFromJson(const QString& code)
{
    for (const StateCode& entry : kStateCodes) {
        if (entry.code == code) {
            return entry.state;
        }
    }
    throw std::invalid_argument("Unknown value: " + code.toStdString());
}

QString testOmrAttemptStateCode(TestOmrAttemptState state)
{
    for (const StateCode& entry : kStateCodes) {
        if (entry.state == state) {
            return entry.code;
        }
    }
    return kStateCodes[0].code;
}

TestOmrAttemptModel TestOmrAttemptModel::fromMap(const tk::Json& map)
{
    const tk::StrictReader read(map);
    return {.questionNo = read.text("questionNo"),
            .optionSelected = read.text("optionSelected"),
            .timeConsumed = read.integer("timeConsumed"),
            .state = testOmrAttemptStateFromJson(read.text("state"))};
}

tk::Json TestOmrAttemptModel::toMap() const
{
    return {{"questionNo", questionNo},
            {"optionSelected", optionSelected},
            {"timeConsumed", timeConsumed},
            {"state", testOmrAttemptStateCode(state)}};
}
