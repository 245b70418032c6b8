#pragma once

#include <QString>

#include <variant>

// The faculty of one course, as the overview's strip shows it.
struct LoadInstructorsEvent {
    QString courseId;
    // The course's "folder_wise_course" as text.
    QString folderWiseCourse;
    bool operator==(const LoadInstructorsEvent&) const = default;
};

using InstructorsEvent = std::variant<LoadInstructorsEvent>;
