#pragma once

class QWidget;
struct CourseRecordData;

// For the end-to-end driver: what the live-class flow does with a class's
// details when they name a webinar (the webinar screen, always stacked), a
// meeting link (the hosted meeting page, or the meeting app when the
// configuration switches it on) or a YouTube stream (the live YouTube
// player with the flow's model), on `page`'s navigator. False for any other
// class.
bool openE2eLiveMeeting(QWidget* page, const CourseRecordData& details);
