#include "app/ui/class_cards/class_card_openers.h"

#include "app/config/screen_factories.h"
#include "app/helpers/live_video_helper.h"
#include "app/helpers/page_route.h"
#include "app/helpers/quiz_helper.h"
#include "app/helpers/recorded_helper.h"
#include "app/helpers/test_helper.h"
#include "app/helpers/ui_helper_messages.h"
#include "app/models/courses/all_course_data.h"
#include "app/models/courses/course_record_data.h"
#include "app/models/live/course_live_data.h"
#include "app/screens/my_pdf_viewer/my_pdf_viewer_properties.h"
#include "toolkit/async/detach.h"

#include <QVariant>
#include <QVariantMap>

namespace {

void openClassScreen(const QWidget* context, ScreenId id, QVariantList arguments)
{
    moveTo(context, ScreenFactories::shared().make({id, std::move(arguments)}));
}

// The grouping a PDF is filed under in the downloads: the course, or a
// grouping with no picture or name whose type is the item's course id.
CourseWiseDownloadData downloadGrouping(const PdfToOpen& pdf)
{
    if (pdf.course)
        return CourseWiseDownloadData::fromAllCourseData(*pdf.course);
    return {.thumbnail = QString(), .type = pdf.groupType, .name = QString()};
}

} // namespace

ClassCardOpeners ClassCardOpeners::standard()
{
    ClassCardOpeners o;
    // The live-class flow; a refused or failed run ends with the error the
    // uncaught-error reporting takes.
    o.liveClass = [](const QWidget* context, const CourseLiveData& live, bool isFolderCourse) {
        tk::detach(LiveVideoHelper::videoClick(context, live, isFolderCourse));
    };
    // The recorded-video flow, as the content router opens videos: the
    // details, the challenge and the player their links call for.
    o.recordedVideo = [](const QWidget* context, const CourseRecordData& item, const AllCourseData& course,
                         bool isFolderCourse) {
        tk::detach(RecordedHelper::onVideoClick(context, item, course, isFolderCourse));
    };
    o.test = [](const QWidget* context, bool purchased, QString testId, QString image) {
        TestHelper::openTest(context, purchased, testId, image);
    };
    o.quiz = [](const QWidget* context, QString quizId, QString title) {
        tk::detach(QuizHelper::openQuiz(context, std::move(quizId), std::move(title)));
    };
    // (link, title)
    o.youtube = [](const QWidget* context, QString link, QString title) {
        openClassScreen(context, ScreenId::PlayerOneYoutube, {link, title});
    };
    o.pdf = [](const QWidget* context, const PdfToOpen& pdf) {
        moveTo(context,
               ScreenFactories::shared().make(pdfViewerRequest({.courseWiseDownloadData = downloadGrouping(pdf),
                                                                .title = pdf.title,
                                                                .id = pdf.id,
                                                                .link = pdf.link,
                                                                .saveFlag = pdf.saveFlag,
                                                                .pdfSummaryLink = pdf.summaryLink})));
    };
    o.message = [](const QWidget* context, QString text) { UIHelper::showMessage(context, text); };
    return o;
}

ClassCardOpeners& ClassCardOpeners::shared()
{
    static ClassCardOpeners openers = standard();
    return openers;
}
