/*
 * Decides which screen a catalogue entry or a content item leads to. Entries go through
 * openCourse, which either shows a further catalogue level or passes on to openCourseScreen and
 * its Aadhaar check. Content items go through handleContentNavigation, which reads the item's
 * kind, deciphers the link where the kind needs it and hands over to a set of ContentOpeners that
 * the caller can supply. These are coroutines, so the context widget may be destroyed while one
 * waits; where that matters it is held in a QPointer and tested again afterwards.
 */
#include "app/helpers/folder_course_helper.h"

#include "app/helpers/cipher_error.h"
#include "app/helpers/content_openers.h"
#include "app/helpers/course_content_material_type.h"
#include "app/helpers/download_helper.h"
#include "app/helpers/logging_helper.h"
#include "app/helpers/page_route.h"
#include "app/helpers/security.h"
#include "app/helpers/ui_helper_messages.h"
#include "app/helpers/ui_helper_noe.h"
#include "app/models/accounts/user_profile.h"
#include "app/models/configuration/configuration_model.h"
#include "app/models/courses/all_course_data.h"
#include "app/models/courses/course_record_data.h"
#include "app/models/courses/course_text.h"
#include "app/screens/aadhaar_verification.h"
#include "app/screens/folder_courses/folder_level_courses_detail_screen.h"
#include "app/screens/folder_courses/folder_level_courses_screen.h"
#include "app/storage/local_repo.h"
#include "toolkit/async/uncaught_error.h"
#include "toolkit/json/json.h"
#include "toolkit/navigation/navigator.h"

#include <QPointer>

namespace FolderCourseHelper {

QCoro::Task<> openCourse(const QWidget* context, AllCourseData course, QString initialParentId, bool hideOverview,
                         bool replace)
{
    // The match is on the exact text "COURSE". `replace` and `hideOverview` matter only on this
    // branch; the folder branch works out its own replacement below.
    if (courseText(course.type) == u"COURSE") {
        co_await openCourseScreen(context, std::move(course), hideOverview, replace);
        co_return;
    }
    auto* level = new FolderLevelCoursesScreen({.folderId = courseText(course.id),
                                                .initialParentId = initialParentId,
                                                .parentId = courseText(course.parentId),
                                                .title = courseText(course.courseName)});
    // The only page of a navigator cannot give way: leaving the catalogue
    // would leave nothing to show.
    moveTo(context, level, {.pushReplacement = tk::Navigator::of(context).canPop()});
}

QCoro::Task<> openCourseScreen(const QWidget* context, AllCourseData course, bool hideOverview, bool replace)
{
    // Turns null when the widget is destroyed, which the raw pointer would not show after the
    // await below.
    const QPointer<const QWidget> guard = context;
    // A factory rather than a finished widget, so the course screen is built only when it is
    // wanted. It captures copies because the upload screen may call it after this coroutine has
    // ended.
    const auto courseScreen = [course, hideOverview]() -> QWidget* {
        return new FolderLevelCoursesDetailScreen(course, hideOverview);
    };
    // Both flags are needed for the check; a course with only one of them goes straight to the
    // last line without waiting for a profile.
    if (courseFlag(course.isPaid) && courseFlag(course.isAadharMandatory)) {
        bool verified = false;
        try {
            verified = co_await isUserAadharVerified();
        } catch (...) {
            if (guard)
                UIHelper::showMessage(guard, QString::fromStdString(tk::describeError(std::current_exception())));
            co_return;
        }
        // The profile may have taken a while to fetch, so the page is checked again before
        // anything is opened from it.
        if (!guard)
            co_return;
        if (!verified) {
            // The upload receives the factory, not the screen, and takes the place in the
            // navigator that the course would have had.
            moveTo(guard, new AadhaarVerification(courseScreen), {.pushReplacement = replace});
            co_return;
        }
    }
    moveTo(guard, courseScreen(), {.pushReplacement = replace});
}

QCoro::Task<bool> isUserAadharVerified()
{
    // The temporary repository lives until the end of this full expression, so it outlasts the
    // suspension.
    const UserProfile profile = co_await LocalRepo().getUserProfileData();
    // The image is dereferenced only once it is known to be set; one that is set but blank counts
    // as missing.
    co_return profile.aadharImage && !UIHelper::isStringNOE(*profile.aadharImage);
}

QCoro::Task<> handleContentNavigation(CourseRecordData item, const QWidget* context, AllCourseData course,
                                      bool chooseScreen, bool initialNavigation)
{
    // Supplies the standard openers and awaits the full overload, so the caller's task ends only
    // when the opening has.
    co_await handleContentNavigation(std::move(item), context, std::move(course), chooseScreen, initialNavigation,
                                     ContentOpeners::standard());
}

QCoro::Task<> handleContentNavigation(CourseRecordData item, const QWidget* context, AllCourseData course,
                                      bool chooseScreen, bool initialNavigation, ContentOpeners openers)
{
    using Kind = CourseContentMaterialType;
    const QPointer<const QWidget> guard = context;
    const Kind kind = course_content_material_type::fromJson(item.materialType);
    // Encloses the whole switch, so a failed decryption or a throwing opener in any case ends in
    // one of the two handlers at the bottom.
    try {
        switch (kind) {
        case Kind::doc: {
            // Carries the outcome out of the inner try, because C++ does not allow a co_await
            // inside a catch handler and the dialog has to be awaited.
            bool saved = false;
            try {
                const QString url = Security::decrypt(courseText(item.fileLink));
                co_await openers.exportDocument(guard, courseText(item.title), url);
                saved = true;
            } catch (const UserCancelledExportException&) {
                // This handler must stay ahead of the next one: the exception derives from
                // std::runtime_error and would otherwise be reported as a failed download.
                co_return;
            } catch (const std::exception& error) {
                dLog(QStringLiteral("The document could not be saved: ") + QString::fromUtf8(error.what()));
            }
            if (guard)
                co_await openers.dialog(guard, saved ? QStringLiteral("Downloaded successfully")
                                                     : QStringLiteral("Failed to download file."));
            break;
        }
        case Kind::pdf:
            // The exception lands in the catch-all below, so a missing link is logged and no PDF
            // screen opens.
            if (item.pdfLink.is_null())
                throw std::runtime_error("the PDF item has no link");
            openers.pdf(guard, item, course, Security::decrypt(courseText(item.pdfLink)));
            break;
        case Kind::video:
            openers.video(guard, item, course);
            break;
        case Kind::link: {
            const QString url = Security::decrypt(courseText(item.fileLink));
            const std::optional<ConfigurationModel> configuration = LocalRepo().getConfiguration();
            // The external browser needs both a stored configuration and its switch on; with no
            // configuration the link opens in the web view.
            if (configuration && isOn(configuration->courseRemoteConfig.COURSE_CONTENT_LINK_EXTERNAL))
                openers.browser(guard, url);
            else
                openers.webView(guard, url);
            break;
        }
        case Kind::test:
            // The paid flag and the thumbnail come from the course, the quiz id from the item.
            openers.test(guard, courseFlag(course.isPaid), courseText(item.quizTitleId),
                         courseText(course.courseThumbnail));
            break;
        case Kind::image:
            openers.image(guard, courseText(item.thumbnail), courseText(item.title));
            break;
        case Kind::quiz:
            co_await openers.quiz(guard, courseText(item.quizTitleId), courseText(item.title));
            break;
        case Kind::subjectiveTest:
            openers.subjectiveTest(guard, course, courseText(item.testTitleId));
            break;
        case Kind::omrTest: {
            QString testId = courseText(item.testTitleId);
            co_await openers.omrTest(guard, std::move(testId));
            break;
        }
        case Kind::folder:
        case Kind::audio:
            // The last argument asks for replacement: chooseScreen true with initialNavigation
            // false gives true, while true with true, or chooseScreen false, gives false.
            openers.folder(guard, item, course, chooseScreen, chooseScreen && !initialNavigation);
            break;
        }
    } catch (const CipherError& error) {
        // Handlers are tried in order, so this one has to precede the catch-all, which only logs.
        if (guard)
            openers.message(guard, QString::fromUtf8(error.what()));
    } catch (...) {
        dLog(QStringLiteral("The content item could not be opened: ") +
             QString::fromStdString(tk::describeError(std::current_exception())));
    }
}

} // namespace FolderCourseHelper
