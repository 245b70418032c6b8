#pragma once

#include "toolkit/json/json_fwd.h"

#include <QString>

// One topic (a chapter, on screen) of a subject in the free-class catalogue.
struct FreeCourseTopicData final {
    QString topicid;
    QString topicname;
    QString topiclogo;
    QString sortingparam;

    // Throws tk::FormatError, naming the key, for a key missing or not a
    // text.
    [[nodiscard]] static FreeCourseTopicData fromJson(const tk::Json& json);
    // topicid, topicname, topiclogo, sortingparam.
    [[nodiscard]] tk::Json toJson() const;
};
