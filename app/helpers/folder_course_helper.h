#pragma once

#include <QString>

#include <qcoro/qcorotask.h>

class QWidget;
struct AllCourseData;
struct ContentOpeners;
struct CourseRecordData;

// What a tap on an entry of the folder catalogue, or on a content item of a
// folder course, opens.
namespace FolderCourseHelper {

// A course ("type" "COURSE") opens its course screen, through the Aadhaar
// check of openCourseScreen; anything else is a folder, which takes the
// place of the current page as the next catalogue level (listing the
// entry, under `initialParentId`, the catalogue's root folder). A page at the
// bottom of its navigator (the home screen's tabs) is kept: the level is
// pushed over it instead. Nothing opens once `context` has gone.
QCoro::Task<> openCourse(const QWidget* context, AllCourseData course, QString initialParentId, bool hideOverview,
                         bool replace);

// Every way into a course screen goes through here: a bought course whose
// Aadhaar is mandatory opens the Aadhaar upload first, unless an Aadhaar image
// is on file, and the upload then gives way to the course screen. The screen
// opened (the upload or the course) takes the place of the current page when
// `replace` is set, else it is pushed. A profile that cannot be fetched opens
// nothing and says why.
QCoro::Task<> openCourseScreen(const QWidget* context, AllCourseData course, bool hideOverview, bool replace);

// Whether the signed-in user's profile holds an Aadhaar image; the profile is
// fetched and stored when none is stored. Throws when it cannot be fetched.
QCoro::Task<bool> isUserAadharVerified();

// Opens one content item of `course` by its kind: a document is saved
// (then "Downloaded successfully"), a PDF, video, link, test, image, quiz,
// subjective or OMR test goes to its opener, and a folder, an audio item and
// any unknown kind open as a sub-folder list. `chooseScreen` (the sub-folder
// cards) opens the flavor's sub-folder screen, in place of the current page
// unless `initialNavigation`; otherwise the plain one is pushed. Purchase and
// dates are the callers' checks. A failure is caught here: a link that does
// not decipher shows the cipher's message, a document that cannot be saved
// "Failed to download file.", anything else is logged; nothing opens then.
QCoro::Task<> handleContentNavigation(CourseRecordData item, const QWidget* context, AllCourseData course,
                                      bool chooseScreen, bool initialNavigation = false);
QCoro::Task<> handleContentNavigation(CourseRecordData item, const QWidget* context, AllCourseData course,
                                      bool chooseScreen, bool initialNavigation, ContentOpeners openers);

} // namespace FolderCourseHelper
