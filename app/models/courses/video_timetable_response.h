#pragma once

#include "app/models/list_envelopes.h"
#include "app/models/live/course_live_data.h"

// The answer of the live-class timetable of every purchased course, classes
// in display order.
struct VideoTimetableResponse final : StatusMsgListEnvelope<VideoTimetableResponse, CourseLiveData> {};
