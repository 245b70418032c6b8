/*
 * Reads and writes an instructor through one key table that mixes checked texts with values kept
 * in whatever form they arrive.
 */
#include "app/models/courses/instructor_data_model.h"

#include "app/models/record_fields.h"

#include <array>

namespace {

// Five rows are checked as texts and ten are taken as received. An id of 7 stays a number and an
// id of "7" stays a text, and toJson writes each back in that form, whereas a number under "name"
// throws. Changing the kind of a row means changing the type of its member as well.
constexpr auto kInstructorDataModelFields = std::to_array<RecordField<InstructorDataModel>>({
    asReceived<&InstructorDataModel::id>("id"),
    optionalText<&InstructorDataModel::courseId>("course_id"),
    optionalText<&InstructorDataModel::folderCourses>("folder_courses"),
    optionalText<&InstructorDataModel::name>("name"),
    asReceived<&InstructorDataModel::subject>("subject"),
    optionalText<&InstructorDataModel::image>("image"),
    asReceived<&InstructorDataModel::sortingparam>("sortingparam"),
    optionalText<&InstructorDataModel::datetime>("datetime"),
    asReceived<&InstructorDataModel::deleted>("deleted"),
    asReceived<&InstructorDataModel::subjectName>("subject_name"),
    asReceived<&InstructorDataModel::subjectLogo>("subject_logo"),
    asReceived<&InstructorDataModel::teacherId>("teacher_id"),
    asReceived<&InstructorDataModel::isPaid>("is_paid"),
    asReceived<&InstructorDataModel::enable>("enable"),
    asReceived<&InstructorDataModel::examId>("exam_id"),
});

} // namespace

InstructorDataModel InstructorDataModel::fromJson(const tk::Json& json)
{
    return readFields<InstructorDataModel>(json, kInstructorDataModelFields);
}

tk::Json InstructorDataModel::toJson() const
{
    return writeFields<InstructorDataModel>(*this, kInstructorDataModelFields);
}
