/*
 * Maps a topic to JSON and back. sortingparam is read with number rather than text, unlike the
 * subject's, so 2 and 2.5 both pass and are held as doubles.
 */
#include "app/models/courses/course_topic_data.h"

#include "toolkit/json/json.h"
#include "toolkit/json/strict_reader.h"

CourseTopicData CourseTopicData::fromJson(const tk::Json& json)
{
    const tk::StrictReader read(json);
    return {.topicid = read.text("topicid"),
            .topicName = read.text("topic_name"),
            .topicLogo = read.text("topic_logo"),
            .sortingparam = read.number("sortingparam")};
}

tk::Json CourseTopicData::toJson() const
{
    return {{"topicid", topicid}, {"topic_name", topicName}, {"topic_logo", topicLogo}, {"sortingparam", sortingparam}};
}
