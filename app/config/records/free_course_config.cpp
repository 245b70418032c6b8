/*
 * Turns the two section switches into a JSON object with real booleans and into a single line of
 * text, where a small helper spells each boolean as true or false.
 */
#include "app/config/records/free_course_config.h"

#include "toolkit/json/json.h"

namespace {

QString boolText(bool value)
{
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

} // namespace

tk::Json FreeCourseConfig::toJson() const
{
    tk::Json json = tk::Json::object();
    json["showLive"] = showLive;
    json["showRecorded"] = showRecorded;
    return json;
}

QString FreeCourseConfig::toString() const
{
    return QStringLiteral("FreeCourseConfig(showLive: ") + boolText(showLive) + QStringLiteral(", showRecorded: ") +
           boolText(showRecorded) + u')';
}
