/*
 * Converts the three form answers to and from JSON under the same keys, so a written object reads
 * back equal.
 */
#include "app/models/tests/pretest_data.h"

#include "toolkit/json/json.h"
#include "toolkit/json/strict_reader.h"

PretestData PretestData::fromJson(const tk::Json& json)
{
    const tk::StrictReader read(json);
    return {.district = read.text("district"), .category = read.text("category"), .gender = read.text("gender")};
}

tk::Json PretestData::toJson() const
{
    return {{"district", district}, {"category", category}, {"gender", gender}};
}
