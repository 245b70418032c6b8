/*
 * Both functions describe the attempt and link in a viewer request and let the shared screen
 * factory build the widget. paperPanel hands that widget back for the caller to lay out, while
 * open passes it straight to moveTo as a page of its own.
 */
#include "app/screens/omr_test/omr_pdf_viewer.h"

#include "app/config/screen_factories.h"
#include "app/helpers/page_route.h"
#include "app/models/quizzes/test_omr_model.h"
#include "app/screens/my_pdf_viewer/my_pdf_viewer_properties.h"

namespace omr_pdf_viewer {

QWidget* paperPanel(const TestOmrModel& record, const QString& link)
{
    // The request leaves out the attempt's save flag, since the save options are hidden by force
    // here.
    return ScreenFactories::shared().make(pdfViewerRequest({.courseWiseDownloadData = CourseWiseDownloadData::others(),
                                                            .title = record.title,
                                                            .id = record.id,
                                                            .link = link,
                                                            .forceHideSaveOptions = true,
                                                            .showAppbar = false}));
}

void open(const QWidget* context, const TestOmrModel& record, const QString& link)
{
    // Saving and the app bar keep the request's defaults.
    moveTo(context,
           ScreenFactories::shared().make(pdfViewerRequest({.courseWiseDownloadData = CourseWiseDownloadData::others(),
                                                            .title = record.title,
                                                            .id = record.id,
                                                            .link = link,
                                                            .saveFlag = record.saveFlag})));
}

} // namespace omr_pdf_viewer
