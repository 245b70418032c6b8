#pragma once

#include "toolkit/json/json_fwd.h"

#include <QString>

// The kind of a folder course's content item, from its "material_type".
enum class CourseContentMaterialType {
    video,
    pdf,
    test,
    link,
    image,
    quiz,
    subjectiveTest,
    omrTest,
    doc,
    folder,
    audio,
};

namespace course_content_material_type {

// The "material_type" text that selects `kind`.
[[nodiscard]] QString wireText(CourseContentMaterialType kind);

// Matched in any letter case; a missing, empty or unknown text is a folder.
[[nodiscard]] CourseContentMaterialType fromString(const QString& text);
[[nodiscard]] CourseContentMaterialType fromJson(const tk::Json& materialType);

} // namespace course_content_material_type
