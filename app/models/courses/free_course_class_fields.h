#pragma once

#include "app/models/record_field_kinds.h"

#include <array>
#include <cstddef>

// The key family that a recorded free class and a live or upcoming free
// class share, every key a required text, in wire order: the head up to
// "date_and_time", then the links, then "save_flag". Each record places its
// own keys between these runs (joinFields).
namespace free_course_class_fields {

template<typename Record>
constexpr auto head()
{
    return std::to_array<RecordField<Record>>({
        requiredText<&Record::id>("id"),
        requiredText<&Record::title>("Title"),
        requiredText<&Record::materialType>("material_type"),
        requiredText<&Record::fileLink>("file_link"),
        requiredText<&Record::thumbnail>("thumbnail"),
        requiredText<&Record::liveStatus>("live_status"),
        requiredText<&Record::examId>("exam_id"),
        requiredText<&Record::subject>("subject"),
        requiredText<&Record::topic>("topic"),
        requiredText<&Record::concept_>("concept"),
        requiredText<&Record::section>("section"),
        requiredText<&Record::dateAndTime>("date_and_time"),
    });
}

template<typename Record>
constexpr auto links()
{
    return std::to_array<RecordField<Record>>({
        requiredText<&Record::downloadLink>("download_link"),
        requiredText<&Record::recordingSchedule>("recording_schedule"),
        requiredText<&Record::ypdfLink>("ypdf_link"),
    });
}

template<typename Record>
constexpr auto tail()
{
    return std::to_array<RecordField<Record>>({requiredText<&Record::saveFlag>("save_flag")});
}

// The runs one after another, as one table.
template<typename Record, std::size_t... sizes>
constexpr auto joinFields(const std::array<RecordField<Record>, sizes>&... runs)
{
    std::array<RecordField<Record>, (sizes + ...)> joined{};
    std::size_t next = 0;
    ((std::copy(runs.begin(), runs.end(), joined.begin() + next), next += runs.size()), ...);
    return joined;
}

} // namespace free_course_class_fields
