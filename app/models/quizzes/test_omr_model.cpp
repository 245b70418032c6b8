#include "app/models/quizzes/test_omr_model.h"

#include "app/models/json_or_null.h"
#include "app/models/tests/test_pdf_data.h"
#include "toolkit/date/iso8601.h"
#include "toolkit/json/format_error.h"
#include "toolkit/json/json.h"
#include "toolkit/json/strict_reader.h"
#include "toolkit/text/dart_text.h"
#include "toolkit/text/number_parse.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

namespace {

// A stored mark: any number, else the default.
double markOr(const tk::StrictReader& read, std::string_view key, double fallback)
{
    const tk::Json& mark = read.raw(key);
    return mark.is_number() ? mark.get<double>() : fallback;
}

std::optional<QDateTime> optDateTime(const tk::StrictReader& read, std::string_view key)
{
    const std::optional<QString> text = read.optText(key);
    if (!text) {
        return std::nullopt;
    }
    std::optional<QDateTime> dateTime = tk::parseIso8601(*text);
    if (!dateTime) {
        throw tk::FormatError("expected an ISO 8601 date-time", std::string(key));
    }
    return dateTime;
}

tk::Json dateTimeOrNull(const std::optional<QDateTime>& dateTime)
{
    return dateTime ? tk::Json(tk::toIso8601String(*dateTime)) : tk::Json();
}

QList<TestOmrAttemptModel> sheetOf(const tk::StrictReader& read)
{
    const std::string_view key = read.has("test_attempt") ? "test_attempt" : "testAttempt";
    return read.optRecords(key, &TestOmrAttemptModel::fromMap).value_or(QList<TestOmrAttemptModel>());
}

tk::Json sheetJson(const QList<TestOmrAttemptModel>& rows)
{
    tk::Json list = tk::Json::array();
    for (const TestOmrAttemptModel& row : rows) {
        list.push_back(row.toMap());
    }
    return list;
}

// A catalogue value that may be anything: none for null, else its text form.
std::optional<QString> textFormOrNone(const tk::Json& value)
{
    return value.is_null() ? std::nullopt : std::optional(tk::dartText(value));
}

// A catalogue mark: a number, or a text holding a decimal number.
double catalogueMarkOr(const tk::StrictReader& read, std::string_view key, double fallback)
{
    const tk::Json& mark = read.raw(key);
    if (mark.is_null()) {
        return fallback;
    }
    if (mark.is_number()) {
        return mark.get<double>();
    }
    if (const std::optional<double> parsed = mark.is_string() ? tk::parseDouble(mark.get<QString>()) : std::nullopt) {
        return *parsed;
    }
    throw tk::FormatError("expected a decimal number", std::string(key));
}

} // namespace

TestOmrModel TestOmrModel::fromMap(const tk::Json& map)
{
    const tk::StrictReader read(map);
    TestOmrModel model;
    model.id = read.text("id");
    model.version = read.text("version");
    model.title = read.text("title");
    model.testSeriesId = read.text("testSeriesId");
    model.freeFlag = read.text("freeFlag");
    model.optionCount = read.text("optionCount");
    model.time = read.text("time");
    model.questions = read.text("questions");
    model.marks = read.text("marks");
    model.saveFlag = read.text("saveFlag");
    model.examTheme = read.text("examTheme");
    model.completed = read.text("completed");
    model.timeRemaining = read.text("timeRemaining");
    model.pdfUrl = read.text("pdfUrl");
    model.positiveMarks = markOr(read, "positiveMarks", 1);
    model.negativeMarks = markOr(read, "negativeMarks", 0);
    *model.testAttempt.rows = sheetOf(read);
    model.isCompleted = read.optBoolean("is_completed");
    model.isTestAttempted = read.optBoolean("is_test_attempted");
    model.termsUrl = read.optText("terms_url");
    model.dateTime = optDateTime(read, "date_time");
    model.enddatetime = optDateTime(read, "enddatetime");
    model.type = read.optText("type");
    model.solutionUrl = read.optText("solution_url");
    model.solutionPdf = read.optText("solution_pdf");
    model.solutionsVideo = read.optText("solutions_video");
    model.solutionPdf2 = read.optText("solution_pdf2");
    model.maxTestAttempt = read.optText("max_test_attempt");
    model.showResult = read.optText("show_result");
    model.showRank = read.optText("show_rank");
    model.showSolutions = read.optText("show_solutions");
    model.showTotalStudents = read.optText("show_total_students");
    model.remainingtime = read.optInteger("remainingtime");
    model.enableNegativeMarksForFifthOption = read.optText("enable_negative_marks_for_fifth_option");
    model.allQuestionCompulsary = read.optText("all_question_compulsary");
    return model;
}

TestOmrModel TestOmrModel::fromJson(const QString& text)
{
    return fromMap(tk::parseJson(text));
}

tk::Json TestOmrModel::toMap() const
{
    return {{"id", id},
            {"version", version},
            {"title", title},
            {"testSeriesId", testSeriesId},
            {"freeFlag", freeFlag},
            {"optionCount", optionCount},
            {"time", time},
            {"questions", questions},
            {"marks", marks},
            {"saveFlag", saveFlag},
            {"examTheme", examTheme},
            {"completed", completed},
            {"timeRemaining", timeRemaining},
            {"pdfUrl", pdfUrl},
            {"positiveMarks", positiveMarks},
            {"negativeMarks", negativeMarks},
            {"test_attempt", sheetJson(*testAttempt.rows)},
            {"is_completed", jsonOrNull(isCompleted)},
            {"is_test_attempted", jsonOrNull(isTestAttempted)},
            {"terms_url", jsonOrNull(termsUrl)},
            {"date_time", dateTimeOrNull(dateTime)},
            {"enddatetime", dateTimeOrNull(enddatetime)},
            {"type", jsonOrNull(type)},
            {"solution_url", jsonOrNull(solutionUrl)},
            {"solution_pdf", jsonOrNull(solutionPdf)},
            {"solutions_video", jsonOrNull(solutionsVideo)},
            {"solution_pdf2", jsonOrNull(solutionPdf2)},
            {"max_test_attempt", jsonOrNull(maxTestAttempt)},
            {"show_result", jsonOrNull(showResult)},
            {"show_rank", jsonOrNull(showRank)},
            {"show_solutions", jsonOrNull(showSolutions)},
            {"show_total_students", jsonOrNull(showTotalStudents)},
            {"remainingtime", jsonOrNull(remainingtime)},
            {"enable_negative_marks_for_fifth_option", jsonOrNull(enableNegativeMarksForFifthOption)},
            {"all_question_compulsary", jsonOrNull(allQuestionCompulsary)}};
}

QString TestOmrModel::toJson() const
{
    return QString::fromUtf8(tk::dumpJson(toMap()));
}

TestOmrModel TestOmrModel::fromPdfData(const TestPDFData& test)
{
    const tk::Json json = test.toJson();
    const tk::StrictReader read(json);
    const auto optionalBoolean = [](const tk::Json& value) {
        return value.is_boolean() ? std::optional(value.get<bool>()) : std::nullopt;
    };
    TestOmrModel model;
    model.id = read.text("id");
    model.title = read.text("title");
    model.testSeriesId = read.text("test_series_id");
    model.freeFlag = tk::dartText(read.raw("free_flag"));
    model.optionCount = textFormOrNone(read.raw("option_count")).value_or(QStringLiteral("4"));
    model.time = read.text("time");
    model.questions = read.text("questions");
    model.marks = read.text("marks");
    model.saveFlag = read.text("save_flag");
    model.examTheme = tk::dartText(read.raw("exam_theme"));
    model.completed = QStringLiteral("0");
    model.pdfUrl = read.text("pdf_url");
    model.positiveMarks = catalogueMarkOr(read, "positive_marks", 1);
    model.negativeMarks = catalogueMarkOr(read, "negative_marks", 0);
    model.isCompleted = test.isCompleted;
    model.isTestAttempted = optionalBoolean(test.isTestAttempted);
    model.termsUrl = textFormOrNone(test.termsUrl);
    model.dateTime = test.dateTime;
    model.enddatetime = test.enddatetime;
    model.type = textFormOrNone(test.type);
    model.solutionUrl = textFormOrNone(test.solutionUrl);
    model.solutionPdf = textFormOrNone(test.solutionPdf);
    model.solutionsVideo = textFormOrNone(test.solutionsVideo);
    model.solutionPdf2 = textFormOrNone(test.solutionPdf2);
    model.maxTestAttempt = textFormOrNone(test.maxTestAttempt);
    model.showResult = textFormOrNone(test.showResult);
    model.showRank = textFormOrNone(test.showRank);
    model.showSolutions = textFormOrNone(test.showSolutions);
    model.showTotalStudents = textFormOrNone(test.showTotalStudents);
    model.remainingtime =
        test.remainingtime.is_number_integer() ? std::optional(test.remainingtime.get<qint64>()) : std::nullopt;
    model.enableNegativeMarksForFifthOption = textFormOrNone(test.enableNegativeMarksForFifthOption);
    model.allQuestionCompulsary = textFormOrNone(test.allQuestionCompulsary);
    return model;
}

TestOmrModel TestOmrModel::copyWith(const QString& secondsLeft) const
{
    TestOmrModel copy = *this;
    copy.timeRemaining = secondsLeft;
    return copy;
}

void TestOmrModel::initialize()
{
    const std::optional<qint64> count = tk::parseInteger(questions);
    if (!count || *count < 0 || *count > kMaxQuestions) {
        throw tk::FormatError("expected a whole number of questions up to " + std::to_string(kMaxQuestions),
                              "questions");
    }
    QList<TestOmrAttemptModel> rows;
    rows.reserve(qsizetype(*count));
    for (qint64 number = 1; number <= *count; ++number) {
        rows.append({.questionNo = QString::number(number)});
    }
    // A new list: copies made before keep the old sheet.
    testAttempt.rows = std::make_shared<QList<TestOmrAttemptModel>>(std::move(rows));
}

void TestOmrModel::attemptQuestion(qsizetype position, const QString& letter, qint64 seconds)
{
    QList<TestOmrAttemptModel>& rows = *testAttempt.rows;
    if (position < 0 || position >= rows.size()) {
        throw std::out_of_range("no question at position " + std::to_string(position));
    }
    rows[position] = {.questionNo = rows[position].questionNo,
                      .optionSelected = letter,
                      .timeConsumed = seconds,
                      .state = TestOmrAttemptState::attempted};
}

void TestOmrModel::completeTest()
{
    completed = QStringLiteral("1");
}
