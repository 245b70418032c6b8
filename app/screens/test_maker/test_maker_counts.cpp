/*
 * Turns the text of a count or time field into a number, or into the message to show when the text
 * breaks a rule. The two count checks and the time limit share one digits-only reader, so a sign
 * or a decimal point is refused alike in each. They differ on blank text: it passes while typing
 * but not at submit.
 */
#include "app/screens/test_maker/test_maker_counts.h"

#include "toolkit/text/number_parse.h"

#include <algorithm>

namespace {

const QString kValidNumber = QStringLiteral("Please enter a valid number");

QString tooMany(qint64 bound)
{
    return QStringLiteral("Max allowed is %1 questions").arg(bound);
}

// Digits only, as the count fields accept them: no sign, no blanks inside.
std::optional<qint64> wholeNumber(const QString& text)
{
    const QString trimmed = text.trimmed();
    // all_of is true for an empty range, so the blank test is what keeps "" from passing as a
    // number.
    if (trimmed.isEmpty() || !std::all_of(trimmed.begin(), trimmed.end(), [](QChar c) { return c.isDigit(); }))
        return std::nullopt;
    return tk::parseInteger(trimmed);
}

} // namespace

qint64 testMakerQuestionBound(const QString& maxQuestions)
{
    const std::optional<qint64> declared = tk::parseInteger(maxQuestions.trimmed());
    // A declared "20" gives 20, while "60" gives 50.
    return declared ? std::min(*declared, kTestMakerMostQuestions) : kTestMakerMostQuestions;
}

std::optional<QString> testMakerTypedCountError(const QString& text, qint64 bound)
{
    const std::optional<qint64> count = text.trimmed().isEmpty() ? 0 : wholeNumber(text);
    if (!count)
        return kValidNumber;
    if (*count > bound)
        return tooMany(bound);
    return std::nullopt;
}

std::optional<QString> testMakerSubmittedCountError(const QString& text, qint64 bound)
{
    const std::optional<qint64> count = wholeNumber(text);
    // Tested before the bound, so "0" gets the valid-number message.
    if (!count || *count < 1)
        return kValidNumber;
    if (*count > bound)
        return tooMany(bound);
    return std::nullopt;
}

TestMakerTimeLimit testMakerTimeLimit(const QString& text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return {.minutes = std::nullopt, .error = QStringLiteral("Please enter a time limit")};
    const std::optional<qint64> minutes = wholeNumber(trimmed);
    if (!minutes || *minutes < 1)
        return {.minutes = std::nullopt,
                .error = QStringLiteral("Please enter the time limit as a whole number of minutes")};
    return {.minutes = minutes, .error = QString()};
}
