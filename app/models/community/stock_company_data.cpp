/*
 * Converts a company entry to and from JSON and prints it as text. All its members are optional,
 * and both outputs show a missing one as null instead of leaving it out.
 */
#include "app/models/community/stock_company_data.h"

#include "app/models/json_or_null.h"
#include "toolkit/json/strict_reader.h"
#include "toolkit/text/dart_text.h"

namespace {

// The two calls pick different overloads, so a missing value is printed as null and a present one
// as its text.
QString dartTextOf(const std::optional<QString>& value)
{
    return value ? tk::dartText(*value) : tk::dartText(nullptr);
}

} // namespace

StockCompanyData StockCompanyData::fromJson(const tk::Json& json)
{
    const tk::StrictReader read(json);
    return {.id = read.optText("id"),
            .link = read.optText("link"),
            .title = read.optText("title"),
            .dateTime = read.optText("date_time"),
            .deleted = read.optText("deleted"),
            .enable = read.optText("enable")};
}

tk::Json StockCompanyData::toJson() const
{
    return {{"id", jsonOrNull(id)},           {"link", jsonOrNull(link)},
            {"title", jsonOrNull(title)},     {"date_time", jsonOrNull(dateTime)},
            {"deleted", jsonOrNull(deleted)}, {"enable", jsonOrNull(enable)}};
}

QString StockCompanyData::toString() const
{
    // The parts are joined with Qt's string builder and become one QString on return. With only an
    // id of "7" set, the text starts "StockCompanyData(id: 7, link: null, title: null".
    return u"StockCompanyData(id: " % dartTextOf(id) % u", link: " % dartTextOf(link) % u", title: " %
           dartTextOf(title) % u", dateTime: " % dartTextOf(dateTime) % u", deleted: " % dartTextOf(deleted) %
           u", enable: " % dartTextOf(enable) % u')';
}
