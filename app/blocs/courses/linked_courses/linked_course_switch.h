#pragma once

#include <QString>

struct AllCourseData;
struct MyCourseData;

// Moving the whole app to a linked course's institute before one of its
// pages opens. Each gives false, with the failure sent to the uncaught-error
// handler and the API root left as it was, for a course that names no
// usable root or no linked course id: the caller then opens nothing. The
// institute's database URL is asked for in the background; pages opened at
// once already talk to the new root.

// The root `url` (enciphered with the field cipher unless `isEncrypted` is
// false) for the linked course `linkedCourseId`.
[[nodiscard]] bool switchToLinkedInstitute(const QString& url, const QString& linkedCourseId, bool isEncrypted);

// A course of the linked-course list: its "api_url" is held deciphered.
[[nodiscard]] bool switchToLinkedCourse(const AllCourseData& course);

// A purchased course: one without a linked course id hands the API back to
// the app's own root (always true); a linked one switches to its still
// enciphered "api_url".
[[nodiscard]] bool handleLinkedCourse(const MyCourseData& course);
