#pragma once

#include "app/helpers/ui_helper_noe.h"

#include <QString>

#include <optional>

// The fixed words that price labels are made of.
namespace Strings {

// What goes in front of an amount: "₹" for Indian rupees, which is also what
// no currency or a blank one means; otherwise the currency code and one
// space ("USD ").
[[nodiscard]] inline QString rupeeSymbol(const std::optional<QString>& currency = std::nullopt)
{
    if (!currency || UIHelper::isStringNOE(*currency) || *currency == u"INR")
        return QStringLiteral("₹");
    return *currency + u' ';
}

// The label of buy buttons: "Buy" followed directly by `suffix`.
[[nodiscard]] inline QString buy(const QString& suffix = {})
{
    return QStringLiteral("Buy") + suffix;
}

} // namespace Strings
