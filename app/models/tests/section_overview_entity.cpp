/*
 * Writes one section's result as JSON and log text, and hashes it; OverviewEntity uses all three
 * for its list of sections.
 */
#include "app/models/tests/section_overview_entity.h"

#include "app/models/tests/record_debug_text.h"
#include "app/models/tests/result_counts_json.h"
#include "toolkit/json/json.h"

#include <QHashFunctions>

tk::Json SectionOverviewEntity::toJson() const
{
    tk::Json json = {{"sectionName", sectionName}, {"sectionId", sectionId}, {"score", score}};
    writeResultCounts(json, *this);
    // The one key here with an underscore; readers of the JSON must use this spelling, though the
    // log label becomes cutoffScore.
    json["cutoff_score"] = cutoffScore;
    return json;
}

QString SectionOverviewEntity::toString() const
{
    return recordDebugText(u"SectionOverviewEntity", toJson());
}

// Covers the same twelve members as operator==, so equal sections hash alike.
std::size_t qHash(const SectionOverviewEntity& section, std::size_t seed) noexcept
{
    return qHashMulti(seed, section.sectionName, section.sectionId, section.score, section.correct, section.incorrect,
                      section.unattempted, section.total, section.correctAnswerTimeConsumed,
                      section.wrongAnswerTimeConsumed, section.unAttemptedAnswerTimeConsumed, section.totalTimeConsumed,
                      section.cutoffScore);
}
