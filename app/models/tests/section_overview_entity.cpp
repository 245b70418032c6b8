#include "app/models/tests/section_overview_entity.h"

#include "app/models/tests/record_debug_text.h"
#include "toolkit/json/json.h"

#include <QHashFunctions>

tk::Json SectionOverviewEntity::toJson() const
{
    return {{"sectionName", sectionName},
            {"sectionId", sectionId},
            {"score", score},
            {"correct", correct},
            {"incorrect", incorrect},
            {"unattempted", unattempted},
            {"total", total},
            {"correctAnswerTimeConsumed", correctAnswerTimeConsumed},
            {"wrongAnswerTimeConsumed", wrongAnswerTimeConsumed},
            {"unAttemptedAnswerTimeConsumed", unAttemptedAnswerTimeConsumed},
            {"totalTimeConsumed", totalTimeConsumed},
            {"cutoff_score", cutoffScore}};
}

QString SectionOverviewEntity::toString() const
{
    return recordDebugText(u"SectionOverviewEntity", toJson());
}

std::size_t qHash(const SectionOverviewEntity& section, std::size_t seed) noexcept
{
    return qHashMulti(seed, section.sectionName, section.sectionId, section.score, section.correct, section.incorrect,
                      section.unattempted, section.total, section.correctAnswerTimeConsumed,
                      section.wrongAnswerTimeConsumed, section.unAttemptedAnswerTimeConsumed, section.totalTimeConsumed,
                      section.cutoffScore);
}
