/*
 * Converts one test series entry between JSON and its three text members, for the shared list
 * reply to call on its entries.
 */
#include "app/models/tests/test_maker_test_series_response.h"

#include "toolkit/json/json.h"
#include "toolkit/json/strict_reader.h"

TestMakerTestSeriesData TestMakerTestSeriesData::fromJson(const tk::Json& json)
{
    const tk::StrictReader read(json);
    return {.id = read.text("id"), .name = read.text("name"), .logo = read.text("logo")};
}

tk::Json TestMakerTestSeriesData::toJson() const
{
    return {{"id", id}, {"name", name}, {"logo", logo}};
}
