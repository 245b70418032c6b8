#pragma once

struct CourseRecordData;
class QWidget;

// For the end-to-end driver: what the live-class click flow does for the
// demo live class `classId`, which the student may watch: its details
// fetched as the flow fetches them, then the player they call for pushed on
// `page`'s navigator. Returns at once; a failed fetch shows "Please try
// again later.".
void openE2eLivePlayer(QWidget* page, const char* classId);

// The player screen `details` call for, given the model the flow hands it;
// the chosen stream link (the first quality's, else the file link) already
// deciphered.
[[nodiscard]] QWidget* e2eLivePlayerFor(const CourseRecordData& details);
