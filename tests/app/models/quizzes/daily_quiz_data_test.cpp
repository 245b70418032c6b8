#include "app/models/quizzes/daily_quiz_data.h"

#include "tests/app/models/format_error_path.h"
#include "tests/support/qt_printers.h"
#include "toolkit/json/json.h"

#include <gtest/gtest.h>

namespace {

TEST(DailyQuizData, TheExamNameIsARequiredTextAndTheOnlyKeyWritten)
{
    const DailyQuizData quiz = DailyQuizData::fromJson({{"exam", "SSC"}, {"count", 4}});
    EXPECT_EQ(quiz.exam, QStringLiteral("SSC"));
    EXPECT_EQ(tk::dumpJson(quiz.toJson()), R"({"exam":"SSC"})");
    EXPECT_EQ(DailyQuizData::fromJson(quiz.toJson()), quiz);
    for (const tk::Json& json : {tk::Json::object(), tk::Json{{"exam", nullptr}}, tk::Json{{"exam", 1}}}) {
        EXPECT_EQ(ts::formatErrorPath([&] { return DailyQuizData::fromJson(json); }), "exam") << json.dump();
    }
}

} // namespace
