#include "app/helpers/test_helper.h"

#include <gtest/gtest.h>

namespace {

struct TypedAnswerCase {
    const char* expected;
    const char* typed;
    bool matches;
};

TEST(TestHelperSubjective, TypedAnswersMatchByNumberRangeSetOrWord)
{
    const TypedAnswerCase cases[] = {
        // A range, both ends included; it may stand inside other text.
        {"((2.5,3.5))", "3", true},
        {"((2.5,3.5))", "3.5", true},
        {"((2.5,3.5))", "2.5", true},
        {"((2.5,3.5))", "3.6", false},
        {"((2.5,3.5))", "abc", false},
        {"((2.5,3.5))", "((2.5,3.5))", true},
        {"Answer is ((10,20)) units", "15", true},
        {"((1.,2))", "1.5", true},
        {"((2.5,3.5))", "NaN", false},
        // A set of numbers.
        {"[[1,2,4]]", "2", true},
        {"[[1,2,4]]", "2.0", true},
        {"[[1,2,4]]", " 4 ", true},
        {"[[1,2,4]]", "3", false},
        {"[[1,,4]]", "4", true},
        {"[[1,,4]]", "0", false},
        // A number, in any of its spellings.
        {"42", "42.0", true},
        {"42", "4.2e1", true},
        {"42", "forty two", false},
        {"42", "", false},
        {"42", "   ", false},
        {"0.5", "+.5", true},
        {"5", "5.", true},
        {"1000", "1E3", true},
        {"-7", " -7 ", true},
        {"Infinity", "Infinity", true},
        {"-Infinity", "Infinity", false},
        {"NaN", "NaN", false},
        {"7", "0x7", false},
        // A word: case and surrounding blanks do not count.
        {"Paris ", "paris", true},
        {"Paris ", " PARIS", true},
        {"Paris ", "Pariss", false},
        // A sign is not part of a range, so this is a word.
        {"((-5,5))", "0", false},
        {"((-5,5))", "((-5,5))", true},
        // Against a number or a pattern a word must be exact.
        {"[[1,2]] or none", "none", false},
        {"12", " 12a", false},
    };
    for (const TypedAnswerCase& each : cases) {
        EXPECT_EQ(
            TestHelper::isCorrectSubjectiveAnswer(QString::fromUtf8(each.expected), QString::fromUtf8(each.typed)),
            each.matches)
            << "expected \"" << each.expected << "\", typed \"" << each.typed << '"';
    }
    EXPECT_FALSE(TestHelper::isCorrectSubjectiveAnswer(QStringLiteral("42"), QString()));
}

} // namespace
