#pragma once

#include "app/models/configuration/basic_remote_config.h"
#include "app/models/configuration/course_remote_config.h"
#include "app/models/configuration/current_affairs_remote_config.h"
#include "app/models/configuration/filter_key_remote_config.h"
#include "app/models/configuration/folder_course_remote_config.h"
#include "app/models/configuration/paid_course_remote_config.h"
#include "app/models/configuration/sections.h"
#include "app/models/configuration/social_remote_config.h"
#include "app/models/configuration/study_material_remote_config.h"
#include "app/models/configuration/test_pass_remote_config.h"
#include "app/models/configuration/test_remote_config.h"
#include "toolkit/json/json_fwd.h"

#include <QString>

// The remote configuration: the institute's feature switches, tab titles and
// positions and a few addresses, fetched once per start and cached as the
// JSON text of toJson. Immutable once read; every section is always there.
struct ConfigurationModel final {
    bool discountEnabled = false;
    bool userBlocked = false;
    bool redirectLiveDoubts = false;
    bool enableReferEarn = false;
    bool enableCheckVideoLimits = false;
    CourseRemoteConfig courseRemoteConfig;
    BasicRemoteConfig basicRemoteConfig;
    CurrentAffairsRemoteConfig currentAffairsRemoteConfig;
    TestPassRemoteConfig testPassRemoteConfig;
    FolderCourseRemoteConfig folderCourseRemoteConfig;
    FilterKeyRemoteConfig filterKeyRemoteConfig;
    TestRemoteConfig testRemoteConfig;
    Sections sections;
    PaidCourseRemoteConfig paidCourseRemoteConfig;
    SocialRemoteConfig socialRemoteConfig;
    StudyMaterialRemoteConfig studyMaterialRemoteConfig;

    // The "data" object of the server's answer. A flag is on exactly when its
    // value prints as "1" (the text "1" or the integer 1; not true, not 1.0).
    // Throws tk::FormatError naming the member when a section is missing or
    // not an object, or a section value breaks its section's rules; no part
    // of such a document is kept.
    [[nodiscard]] static ConfigurationModel fromServerJson(const tk::Json& data);
    // The cached form: the flags as JSON booleans, the sections as above.
    // Throws tk::FormatError naming the member.
    [[nodiscard]] static ConfigurationModel fromJson(const tk::Json& json);
    // fromJson of the JSON text; also throws tk::FormatError for malformed
    // text or a document that is not an object.
    [[nodiscard]] static ConfigurationModel fromRawJson(const QString& text);
    // The cached form: the five flags as booleans, then every section with
    // all of its keys.
    [[nodiscard]] tk::Json toJson() const;

    friend bool operator==(const ConfigurationModel&, const ConfigurationModel&) = default;
};
