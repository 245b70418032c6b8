#include "app/models/tests/overview_entity.h"

#include "app/models/tests/record_debug_text.h"
#include "toolkit/json/json.h"

#include <QHashFunctions>

tk::Json OverviewEntity::toJson() const
{
    tk::Json sections = tk::Json::array();
    for (const SectionOverviewEntity& section : sectionOverviewEntityList) {
        sections.push_back(section.toJson());
    }
    return {{"score", score},
            {"correct", correct},
            {"incorrect", incorrect},
            {"unattempted", unattempted},
            {"total", total},
            {"correctAnswerTimeConsumed", correctAnswerTimeConsumed},
            {"wrongAnswerTimeConsumed", wrongAnswerTimeConsumed},
            {"unAttemptedAnswerTimeConsumed", unAttemptedAnswerTimeConsumed},
            {"totalTimeConsumed", totalTimeConsumed},
            {"sectionOverviewEntityList", std::move(sections)}};
}

QString OverviewEntity::toString() const
{
    return recordDebugText(u"OverviewEntity", toJson(),
                           {{"sectionOverviewEntityList", recordListDebugText(sectionOverviewEntityList)}});
}

std::size_t qHash(const OverviewEntity& overview, std::size_t seed) noexcept
{
    return qHashMulti(seed, overview.score, overview.correct, overview.incorrect, overview.unattempted, overview.total,
                      overview.correctAnswerTimeConsumed, overview.wrongAnswerTimeConsumed,
                      overview.unAttemptedAnswerTimeConsumed, overview.totalTimeConsumed,
                      qHashRange(overview.sectionOverviewEntityList.begin(), overview.sectionOverviewEntityList.end()));
}
