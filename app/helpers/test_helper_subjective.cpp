#include "app/helpers/test_helper.h"

#include "app/helpers/ui_helper_noe.h"
#include "toolkit/text/number_parse.h"

#include <QRegularExpression>

#include <limits>
#include <optional>

namespace {

// The number a typed or expected text spells once trimmed: a signed decimal
// with optional fraction and exponent ("12", "-3.5", "+.5", "5.", "1e3"), or
// "NaN" or "Infinity" with an optional sign. Answer keys were written against
// that grammar, so the two words count as numbers here although the toolkit's
// parser refuses them.
std::optional<double> subjectiveNumber(const QString& text)
{
    static const QRegularExpression special(QStringLiteral("^([+-]?)(NaN|Infinity)$"));
    const QString trimmed = text.trimmed();
    const QRegularExpressionMatch word = special.match(trimmed);
    if (word.hasMatch()) {
        if (word.captured(2) == QLatin1String("NaN"))
            return std::numeric_limits<double>::quiet_NaN();
        const double infinity = std::numeric_limits<double>::infinity();
        return word.captured(1) == QLatin1String("-") ? -infinity : infinity;
    }
    return tk::parseDouble(trimmed);
}

// "((lo,hi))": both ends unsigned decimals, included.
bool inAnswerRange(const QRegularExpressionMatch& range, double typed)
{
    const std::optional<double> low = tk::parseDouble(range.capturedView(1));
    const std::optional<double> high = tk::parseDouble(range.capturedView(2));
    return low && high && *low <= typed && typed <= *high;
}

// "[[a,b,c]]": an entry that is not a number (two commas in a row) accepts
// nothing.
bool inAnswerSet(const QRegularExpressionMatch& set, double typed)
{
    for (const QStringView entry : set.capturedView(1).split(u',')) {
        const std::optional<double> accepted = tk::parseDouble(entry);
        if (accepted && *accepted == typed)
            return true;
    }
    return false;
}

} // namespace

bool TestHelper::isCorrectSubjectiveAnswer(const QString& expected, const QString& typed)
{
    if (UIHelper::isStringNOE(typed))
        return false;
    static const QRegularExpression rangePattern(QStringLiteral("\\(\\((\\d+\\.?\\d*),(\\d+\\.?\\d*)\\)\\)"));
    static const QRegularExpression setPattern(QStringLiteral("\\[\\[([\\d,]+)\\]\\]"));
    const std::optional<double> typedNumber = subjectiveNumber(typed);
    const std::optional<double> expectedNumber = subjectiveNumber(expected);
    const QRegularExpressionMatch range = rangePattern.match(expected);
    const QRegularExpressionMatch set = setPattern.match(expected);

    if (!typedNumber) {
        // A typed word against a plain expected word: case and surrounding
        // blanks do not count. Against a number or a pattern only the exact
        // text matches.
        if (!expectedNumber && !range.hasMatch() && !set.hasMatch())
            return typed.trimmed().toLower() == expected.trimmed().toLower();
        return typed == expected;
    }
    if (range.hasMatch())
        return inAnswerRange(range, *typedNumber);
    if (set.hasMatch())
        return inAnswerSet(set, *typedNumber);
    return expectedNumber && *expectedNumber == *typedNumber;
}
