/*
 * Interprets optional texts as switches, numbers or titles, with a defined result for none in each
 * case.
 */
#include "app/models/configuration/remote_value.h"

#include "toolkit/text/number_parse.h"

bool isOn(const RemoteText& value)
{
    return value == QLatin1StringView("1");
}

bool isNotZero(const RemoteText& value)
{
    // An empty optional is unequal to a text, so none gives true here but false in isOn.
    return value != QLatin1StringView("0");
}

std::optional<qint64> wholeNumber(const RemoteText& value)
{
    return value ? tk::parseInteger(*value) : std::nullopt;
}

QString nonEmptyOr(const RemoteText& value, const QString& fallback)
{
    return value && !value->isEmpty() ? *value : fallback;
}
