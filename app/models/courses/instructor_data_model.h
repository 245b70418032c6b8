#pragma once

#include "toolkit/json/json.h"

#include <QString>

#include <optional>

// One instructor of a course, shown on the overview's faculty strip. Text
// members are a text or none (absent or null); members of type tk::Json are
// kept exactly as the server sent them.
struct InstructorDataModel final {
    tk::Json id;
    std::optional<QString> courseId;
    std::optional<QString> folderCourses;
    std::optional<QString> name;
    tk::Json subject;
    // Picture URL.
    std::optional<QString> image;
    tk::Json sortingparam;
    std::optional<QString> datetime;
    tk::Json deleted;
    tk::Json subjectName;
    tk::Json subjectLogo;
    tk::Json teacherId;
    tk::Json isPaid;
    tk::Json enable;
    tk::Json examId;

    // Throws tk::FormatError, naming the member, for a text member that is
    // neither a text nor null.
    [[nodiscard]] static InstructorDataModel fromJson(const tk::Json& json);
    // All fifteen keys in the order of the fields above.
    [[nodiscard]] tk::Json toJson() const;

    friend bool operator==(const InstructorDataModel&, const InstructorDataModel&) = default;
};
