/*
 * Turns scores, counts, ranks and durations into display texts, without any state. Values that
 * arrive as raw JSON go through receivedText, which makes a JSON null an empty text, so the rank,
 * the percentile and the switch test treat null alike.
 */
#include "app/screens/test_series/result_figures.h"

#include "app/helpers/test_helper.h"
#include "app/models/tests/rank_data.h"
#include "toolkit/text/dart_text.h"
#include "toolkit/text/fixed_decimal.h"

namespace result_figures {

namespace {

QString receivedText(const tk::Json& value)
{
    return value.is_null() ? QString() : tk::dartText(value);
}

} // namespace

QString scoreText(double score, double total)
{
    return tk::dartText(score) + u" / " + tk::dartText(total);
}

QString accuracyText(qint64 correct, qint64 incorrect)
{
    const qint64 answered = correct + incorrect;
    // The zero check avoids dividing 0 by 0. With 3 correct and 1 incorrect, 3 / 4 * 100 is shown
    // as "75.0 %".
    const double accuracy = answered == 0 ? 0.0 : double(correct) / double(answered) * 100;
    return tk::toStringAsFixed(accuracy, 1) + u" %";
}

QString rankText(const RankData* rank)
{
    if (!rank)
        return QStringLiteral(" / ");
    return receivedText(rank->rank) + u" / " + receivedText(rank->total);
}

QString percentileText(const RankData* rank)
{
    return rank ? receivedText(rank->percentile) : QString();
}

QString durationText(qint64 seconds)
{
    return TestHelper::secondsToMinutes(seconds) + u" sec";
}

bool switchOn(const tk::Json& value)
{
    return receivedText(value) == u"1";
}

} // namespace result_figures
