/*
 * Writes a whole attempt's result as JSON and log text, and hashes it for use as a key. Each
 * section supplies its own JSON, text and hash, which are put into the overview's.
 */
#include "app/models/tests/overview_entity.h"

#include "app/models/tests/record_debug_text.h"
#include "app/models/tests/result_counts_json.h"
#include "toolkit/json/json.h"

#include <QHashFunctions>

#include <utility>

tk::Json OverviewEntity::toJson() const
{
    tk::Json sections = tk::Json::array();
    for (const SectionOverviewEntity& section : sectionOverviewEntityList) {
        sections.push_back(section.toJson());
    }
    tk::Json json = {{"score", score}};
    writeResultCounts(json, *this);
    // Added after the counts because the log text follows the order in which the keys are written.
    json["sectionOverviewEntityList"] = std::move(sections);
    return json;
}

QString OverviewEntity::toString() const
{
    // Without this nested text the sections would print in the plain form of their JSON instead of
    // through their own toString.
    return recordDebugText(u"OverviewEntity", toJson(),
                           {{"sectionOverviewEntityList", recordListDebugText(sectionOverviewEntityList)}});
}

std::size_t qHash(const OverviewEntity& overview, std::size_t seed) noexcept
{
    // Values that compare equal must hash alike, so this may use only members that operator==
    // compares.
    return qHashMulti(seed, overview.score, overview.correct, overview.incorrect, overview.unattempted, overview.total,
                      overview.correctAnswerTimeConsumed, overview.wrongAnswerTimeConsumed,
                      overview.unAttemptedAnswerTimeConsumed, overview.totalTimeConsumed,
                      qHashRange(overview.sectionOverviewEntityList.begin(), overview.sectionOverviewEntityList.end()));
}
