/*
 * Builds ready-made records for tests of the result screens, all in memory and with no shared
 * state. Small makers nest into larger ones: options go into questions, and questions go into
 * per-section lists inside a TestHelper or a map. Question ids and solution ids follow the same
 * "q" plus number pattern, so a question list and the solution list can be used together. A JSON
 * analysis document is built separately, for a test server to return.
 */
#pragma once

#include "app/blocs/test_result/test_result_bloc.h"
#include "app/helpers/test_helper.h"
#include "app/models/tests/test_question_solution.h"
#include "app/models/tests/test_title_data.h"
#include "tests/app/screens/app_root_fixture.h"

#include <QList>
#include <QString>

namespace result_parts {

inline Option option(qint64 number, const char* text, bool selected = false, const char* typed = "")
{
    return Option{.option = QString::fromUtf8(text),
                  .optionNumber = number,
                  .optionval = QString::fromUtf8(typed),
                  .selected = selected};
}

// The id comes from the number, so question 3 gets "q3", the id that solutions() gives its third
// entry. Numbers above 5 have no entry there. The answer is the number of the right option as
// text, while each option carries its number as an integer.
inline QuestionDetails question(qint64 number, const char* text, const char* answer, QList<Option> options)
{
    QuestionDetails made;
    made.questionNumber = number;
    made.questionId = QStringLiteral("q%1").arg(number);
    made.question = QString::fromUtf8(text);
    made.answer = QString::fromLatin1(answer);
    made.options = std::move(options);
    made.state = 2;
    return made;
}

// The default 0 matches none of the option numbers 1 to 4, so nothing is selected, which is how
// the unattempted questions are made. colours(2) selects Green alone.
inline QList<Option> colours(int chosen = 0)
{
    return {option(1, "Red", chosen == 1), option(2, "Green", chosen == 2), option(3, "Blue", chosen == 3),
            option(4, "Black", chosen == 4)};
}

// The id has to be written in the form question() produces, such as "q3", for the solution to
// match a question.
inline TestQuestionSolution solution(const char* id, const char* text, const char* video = "")
{
    TestQuestionSolution made;
    made.id = QString::fromLatin1(id);
    made.solutionHeading = QStringLiteral("Solution");
    made.solutionText = QString::fromUtf8(text);
    made.solutionVideo = QString::fromLatin1(video);
    made.solutionImage1 = QString();
    made.solutionImage2 = QString();
    return made;
}

// Sets just the two ids and the solutions switch; every other field keeps the default of
// TestTitleData. Tests that need links, a title or a rank have to fill them in themselves.
inline TestTitleData resultTest(const char* showSolutions = "1")
{
    TestTitleData test;
    test.id = "501";
    test.testSeriesId = "7";
    test.showSolutions = showSolutions;
    return test;
}

// A result of two sections, A and B: A has two correct questions and one
// incorrect one, B one incorrect and one unattempted; with `translated`,
// the second-language maps hold the same questions in German.
inline TestHelper twoSectionResult(bool translated)
{
    TestHelper result;
    const QString a = QStringLiteral("Section A");
    const QString b = QStringLiteral("Section B");
    // The selected option equals the answer in both questions: answer "3" goes with colours(3),
    // answer "2" with colours(2). Keep the two in step when editing, or the question no longer
    // fits the list it is in.
    result.correctQuestionsMap.put(a, {question(1, "<p>Which colour is the sky?</p>", "3", colours(3)),
                                       question(2, "<p>Which colour is grass?</p>", "2", colours(2))});
    // Section B has no correct question but still gets its key with an empty list, so each map
    // names both sections.
    result.correctQuestionsMap.put(b, {});
    // Here the selection differs from the answer: option 1 is chosen where 4 is right, and in
    // section B option 2 where 1 is right.
    result.incorrectQuestionsMap.put(a, {question(3, "<p>Which colour is coal?</p>", "4", colours(1))});
    result.incorrectQuestionsMap.put(b, {question(4, "<p>Which colour is snow?</p>", "1", colours(2))});
    result.unattemptedQuestionsMap.put(a, {});
    result.unattemptedQuestionsMap.put(b, {question(5, "<p>Which colour is blood?</p>", "1", colours())});
    // Both keys go into the translation maps even when nothing is translated. The assignments
    // below write through find(), which needs an existing entry to point at.
    for (TestHelper::QuestionsByTitle* map :
         {&result.correctTranslationQuestionsMap, &result.incorrectTranslationQuestionsMap,
          &result.unattemptedTranslationQuestionsMap}) {
        map->put(a, {});
        map->put(b, {});
    }
    // Numbers, answers and selections repeat those of the first language, so only the question
    // text differs. Section B of the correct map and section A of the unattempted map stay empty,
    // as their first-language lists are.
    if (translated) {
        *result.correctTranslationQuestionsMap.find(a) = {
            question(1, "<p>Welche Farbe hat der Himmel?</p>", "3", colours(3)),
            question(2, "<p>Welche Farbe hat Gras?</p>", "2", colours(2))};
        *result.incorrectTranslationQuestionsMap.find(a) = {
            question(3, "<p>Welche Farbe hat Kohle?</p>", "4", colours(1))};
        *result.incorrectTranslationQuestionsMap.find(b) = {
            question(4, "<p>Welche Farbe hat Schnee?</p>", "1", colours(2))};
        *result.unattemptedTranslationQuestionsMap.find(b) = {
            question(5, "<p>Welche Farbe hat Blut?</p>", "1", colours())};
    }
    return result;
}

// A long answer list: `count` questions with `text` in "Section A", then
// question `count` + 1 alone in "Section B".
inline TestHelper::QuestionsByTitle longSectionA(int count, const char* text)
{
    QList<QuestionDetails> many;
    // Numbers start at 1 and run on into the next section: with a count of 20, Section A holds 1
    // to 20 and Section B holds 21. A count of 0 leaves Section A present but empty.
    for (int number = 1; number <= count; ++number)
        many.append(question(number, text, "1", colours()));
    TestHelper::QuestionsByTitle map;
    map.put(QStringLiteral("Section A"), many);
    map.put(QStringLiteral("Section B"), {question(count + 1, "<p>Which colour is snow?</p>", "1", colours())});
    return map;
}

// Makes the five solutions q1 to q5, one for each question of twoSectionResult(). Just the exact
// text "de" gives the German wording; any other language gives the English one.
inline QList<TestQuestionSolution> solutions(const char* language = "en")
{
    const bool german = QLatin1String(language) == u"de";
    QList<TestQuestionSolution> made;
    for (int number = 1; number <= 5; ++number) {
        // The pointer from qPrintable lives until the end of this full expression, long enough for
        // solution() to copy the id into a QString.
        made.append(solution(qPrintable(QStringLiteral("q%1").arg(number)),
                             german ? "<p>Die Lösung.</p>" : "<p>The worked solution.</p>"));
    }
    return made;
}

// The analysis document the server's address leads to.
inline tk::Json analysisDocument()
{
    // Value types are mixed on purpose of coverage: figures come as text and as numbers, and one
    // count is null. The topper's right and wrong counts are numbers (46 and 4), the average's are
    // text ("20" and "10"), so a reader of this document has to accept both forms.
    return {{"title", "Mock 1"},
            {"totalAttempts", "120"},
            {"totalMarks", "100"},
            {"highestMarks", "96"},
            {"marksDistData",
             {{"data", tk::Json::array({{{"from_marks", "0"}, {"to_marks", "10"}, {"count", "4"}},
                                        {{"from_marks", "10"}, {"to_marks", "20"}, {"count", nullptr}}})}}},
            {"rankPredictor", tk::Json::array({{{"marks", "40"}, {"rank", 900}},
                                               {{"marks", "50"}, {"rank", 700}},
                                               {{"marks", "60"}, {"rank", 400}}})},
            {"compare",
             {{"topper",
               {{"attempt_id", "9"},
                {"score", "95"},
                {"total_score", "100"},
                {"accuracy", "92.5%"},
                {"correct", 46},
                {"total_correct", "50"},
                {"wrong", 4},
                {"total_wrong", "50"},
                {"time_taken", "00:45:30"},
                {"total_time", "01:00:00"}}},
              {"average",
               {{"attempt_id", "0"},
                {"score", "40"},
                {"total_score", "100"},
                {"accuracy", "60%"},
                {"correct", "20"},
                {"total_correct", "50"},
                {"wrong", "10"},
                {"total_wrong", "50"},
                {"time_taken", "00:30:00"},
                {"total_time", "01:00:00"}}}}}};
}

} // namespace result_parts
