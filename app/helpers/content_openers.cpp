#include "app/helpers/content_openers.h"

#include "app/config/screen_factories.h"
#include "app/helpers/download_helper.h"
#include "app/helpers/page_route.h"
#include "app/helpers/quiz_helper.h"
#include "app/helpers/recorded_helper.h"
#include "app/helpers/style_helper.h"
#include "app/helpers/test_helper.h"
#include "app/helpers/ui_helper_links.h"
#include "app/helpers/ui_helper_messages.h"
#include "app/models/courses/all_course_data.h"
#include "app/models/courses/course_record_data.h"
#include "app/models/courses/course_text.h"
#include "app/models/quizzes/test_omr_model.h"
#include "app/models/tests/test_pdf_data.h"
#include "app/models/tests/test_series_data.h"
#include "app/screens/my_image_viewer.h"
#include "app/screens/my_pdf_viewer/my_pdf_viewer_properties.h"
#include "app/screens/my_web_view/my_web_view.h"
#include "toolkit/async/detach.h"
#include "toolkit/json/json.h"
#include "toolkit/text/dart_text.h"

#include <QVariant>

namespace {

// Opens a screen the registry makes (its placeholder until it is built).
void openRegistered(const QWidget* context, ScreenId id, QVariantList arguments)
{
    moveTo(context, ScreenFactories::shared().make({id, std::move(arguments)}));
}

ContentOpeners makeStandardOpeners()
{
    ContentOpeners o;
    o.exportDocument = [](const QWidget* context, QString fileName, QString url) -> QCoro::Task<> {
        DownloadHelper::ExportSources sources;
        DownloadHelper::SavePathChooser choosePath = DownloadHelper::askSavePath;
        (void)co_await DownloadHelper::exportToDevice(context, std::move(fileName), DownloadContentType::others,
                                                      std::move(url), std::move(sources), std::move(choosePath));
    };
    o.pdf = [](const QWidget* context, const CourseRecordData& item, const AllCourseData& course, QString link) {
        moveTo(context, ScreenFactories::shared().make(pdfViewerRequest(
                            {.courseWiseDownloadData = CourseWiseDownloadData::fromAllCourseData(course),
                             .title = courseText(item.title),
                             .id = courseText(item.id),
                             .link = link,
                             .saveFlag = courseText(item.saveFlag),
                             .pdfSummaryLink = courseText(item.pdfSummaryLink)})));
    };
    // The recorded-video flow, as a folder course's item.
    o.video = [](const QWidget* context, const CourseRecordData& item, const AllCourseData& course) {
        tk::detach(RecordedHelper::onVideoClick(context, item, course, true));
    };
    o.webView = [](const QWidget* context, QString url) {
        moveTo(context, new MyWebView({.url = std::move(url), .showAppBar = true, .sideInset = 0}));
    };
    o.browser = [](const QWidget* context, QString url) { UIHelper::openLinks(context, url); };
    o.test = [](const QWidget* context, bool purchased, QString testId, QString thumbnail) {
        TestHelper::openTest(context, purchased, testId, thumbnail);
    };
    o.image = [](const QWidget* context, QString imageUrl, QString title) {
        moveTo(context, new MyImageViewer(imageUrl, title));
    };
    o.quiz = [](const QWidget* context, QString quizId, QString title) {
        return QuizHelper::openQuiz(context, std::move(quizId), std::move(title));
    };
    o.subjectiveTest = [](const QWidget* context, const AllCourseData& course, QString testId) {
        TestHelper::openSubjectiveTest(context, course, std::nullopt, testId, true);
    };
    o.omrTest = [](const QWidget* context, QString testId) {
        return TestHelper::validateAndOpenOMRTest(context, std::move(testId), std::nullopt, std::nullopt);
    };
    o.folder = [](const QWidget* context, const CourseRecordData& folder, const AllCourseData& course,
                  bool chooseScreen, bool replace) {
        QWidget* screen =
            chooseScreen ? StyleHelper::getSubFolderContentScreen(folder, course)
                         : ScreenFactories::shared().make({ScreenId::SubFolderContentScreen,
                                                           {true, courseText(folder.id), courseText(folder.courseId),
                                                            QVariant::fromValue(course)}});
        moveTo(context, screen, {.pushReplacement = replace});
    };
    o.message = [](const QWidget* context, QString text) { UIHelper::showMessage(context, text); };
    o.dialog = [](const QWidget* context, QString text) {
        return UIHelper::showDialogMessage(context, std::move(text));
    };
    return o;
}

} // namespace

const ContentOpeners& ContentOpeners::standard()
{
    static const ContentOpeners openers = makeStandardOpeners();
    return openers;
}
