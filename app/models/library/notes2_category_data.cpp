/*
 * Reads and writes a catalogue category, keeping a missing name apart from an empty one: null
 * stays null, "" stays "".
 */
#include "app/models/library/notes2_category_data.h"

#include "app/models/json_or_null.h"
#include "toolkit/json/strict_reader.h"

Notes2CategoryData Notes2CategoryData::fromJson(const tk::Json& json)
{
    return {.category = tk::StrictReader(json).optText("category")};
}

tk::Json Notes2CategoryData::toJson() const
{
    return {{"category", jsonOrNull(category)}};
}
