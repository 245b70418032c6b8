/*
 * Converts a digest record to and from JSON; six members stay texts and the date is parsed on
 * reading.
 */
#include "app/models/library/ca_daily_monthly_data.h"

#include "app/models/record_field_kinds.h"

CaDailyMonthlyData CaDailyMonthlyData::fromJson(const tk::Json& json)
{
    const tk::StrictReader read(json);
    // A date that does not parse fails the whole record, whereas "type" and "enable" are taken as
    // any text, with no check of their values.
    return {.id = read.text("id"),
            .title = read.text("title"),
            .titleHi = read.text("title_hi"),
            .dateAndTime = readDateTime(read, "date_and_time"),
            .pdfLink = read.text("pdf_link"),
            .type = read.text("type"),
            .enable = read.text("enable")};
}

tk::Json CaDailyMonthlyData::toJson() const
{
    return {{"id", id},
            {"title", title},
            {"title_hi", titleHi},
            {"date_and_time", tk::toIso8601String(dateAndTime)},
            {"pdf_link", pdfLink},
            {"type", type},
            {"enable", enable}};
}
