/*
 * Takes three values as they come, without checking their kind; a record rebuilt from toJson has a
 * null percentile.
 */
#include "app/models/tests/rank_data.h"

#include "toolkit/json/strict_reader.h"

RankData RankData::fromJson(const tk::Json& json)
{
    const tk::StrictReader read(json);
    return {.rank = read.raw("rank"), .total = read.raw("total"), .percentile = read.raw("percentile")};
}

tk::Json RankData::toJson() const
{
    return {{"rank", rank}, {"total", total}};
}
