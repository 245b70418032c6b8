/*
 * Converts a topic between JSON and four required texts, naming the keys once for reading and once
 * for writing.
 */
#include "app/models/courses/free_course_topic_data.h"

#include "toolkit/json/json.h"
#include "toolkit/json/strict_reader.h"

FreeCourseTopicData FreeCourseTopicData::fromJson(const tk::Json& json)
{
    const tk::StrictReader read(json);
    // An empty text passes; a missing key or a null throws.
    return {.topicid = read.text("topicid"),
            .topicname = read.text("topicname"),
            .topiclogo = read.text("topiclogo"),
            .sortingparam = read.text("sortingparam")};
}

tk::Json FreeCourseTopicData::toJson() const
{
    return {{"topicid", topicid}, {"topicname", topicname}, {"topiclogo", topiclogo}, {"sortingparam", sortingparam}};
}
