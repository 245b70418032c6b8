#pragma once

// Live timetable cards. Minimal form: this flavor sets the record with none of its values, so none is declared yet.
struct VideoTimeTableCardConfig final {
    friend bool operator==(const VideoTimeTableCardConfig&, const VideoTimeTableCardConfig&) = default;
};
