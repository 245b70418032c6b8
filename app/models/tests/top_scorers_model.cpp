/*
 * Copies a top scorer's values to and from JSON unchanged, so a rank of 3 and one of "3" stay
 * distinct.
 */
#include "app/models/tests/top_scorers_model.h"

#include "toolkit/json/strict_reader.h"

TopScorersModel TopScorersModel::fromJson(const tk::Json& json)
{
    const tk::StrictReader read(json);
    return {.name = read.raw("name"), .photo = read.raw("photo"), .marks = read.raw("marks"), .rank = read.raw("rank")};
}

tk::Json TopScorersModel::toJson() const
{
    return {{"name", name}, {"photo", photo}, {"marks", marks}, {"rank", rank}};
}
