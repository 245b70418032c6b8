/*
 * Maps a counselling offer's four texts to and from JSON. The price is not parsed: "499" is kept
 * as it came, while a JSON number 499 is refused.
 */
#include "app/models/community/counselling_data_model.h"

#include "toolkit/json/json.h"
#include "toolkit/json/strict_reader.h"

CounsellingDataModel CounsellingDataModel::fromJson(const tk::Json& json)
{
    const tk::StrictReader read(json);
    return {.cId = read.text("c_id"),
            .cTitle = read.text("c_title"),
            .cPrice = read.text("c_price"),
            .cLink = read.text("c_link")};
}

tk::Json CounsellingDataModel::toJson() const
{
    return {{"c_id", cId}, {"c_title", cTitle}, {"c_price", cPrice}, {"c_link", cLink}};
}
