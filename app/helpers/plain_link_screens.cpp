/*
 * Opens a bare video or PDF address by having the shared screen factories build the matching
 * screen, which moveTo then pushes over the given widget.
 */
#include "app/helpers/plain_link_screens.h"

#include "app/config/screen_factories.h"
#include "app/helpers/page_route.h"
#include "app/screens/my_pdf_viewer/my_pdf_viewer_properties.h"

namespace PlainLinkScreens {

void openVideo(const QWidget* context, const QString& url)
{
    moveTo(context, ScreenFactories::shared().make({ScreenId::GeneralVideoPlayer, {url, true, false}}));
}

void openPdf(const QWidget* context, const QString& url, const QString& saveFlag)
{
    // Request fields not named here keep their defaults.
    moveTo(context,
           ScreenFactories::shared().make(pdfViewerRequest(
               {.courseWiseDownloadData = CourseWiseDownloadData::others(), .link = url, .saveFlag = saveFlag})));
}

} // namespace PlainLinkScreens
