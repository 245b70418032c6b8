#pragma once

#include "app/config/screen_request.h"
#include "app/models/downloads/course_wise_download_data.h"

#include <QString>
#include <QVariant>

#include <optional>

// Everything a caller says about the PDF it opens in MyPDFViewer, in the
// screen's own order. Build it with designated initialisers and open it with
// pdfViewerRequest, so that every opener hands the viewer the same one value
// (a summary link can never be taken for a flag):
//
//     moveTo(this, ScreenFactories::shared().make(pdfViewerRequest({
//         .courseWiseDownloadData = CourseWiseDownloadData::fromAllCourseData(course),
//         .title = title,
//         .id = id,
//         .link = link,
//         .saveFlag = saveFlag,
//         .pdfSummaryLink = summaryLink,
//     })));
//
// A player's side panel passes .forceHideSaveOptions = true and
// .showAppbar = false.
struct MyPDFViewerProperties {
    // The grouping a download of this PDF is filed under; "Others" when
    // absent.
    std::optional<CourseWiseDownloadData> courseWiseDownloadData;
    // The app bar's title, the download record's name and the export's
    // file name.
    QString title;
    // The content id, the download record's id. A blank id (a test's
    // solution, a chat attachment) files the download under the link.
    QString id;
    // The PDF's address; a blank one shows "Unexpected error occured".
    QString link;
    // "1" download and export, "0" download, "3" export; absent or empty
    // offers neither.
    std::optional<QString> saveFlag;
    // Hides every save option whatever the flag.
    bool forceHideSaveOptions = false;
    // The thumbnail kept in the download record.
    std::optional<QString> imageLink;
    // The path of this PDF's AI summary, under the configuration's
    // PDF_SUMMARY_BASE_URL.
    std::optional<QString> pdfSummaryLink;
    bool showAppbar = true;

    // The id downloads are recorded and looked up under.
    [[nodiscard]] QString downloadId() const { return id.trimmed().isEmpty() ? link : id; }

    // The properties a request made by pdfViewerRequest carries; the
    // defaults for a request without them.
    [[nodiscard]] static MyPDFViewerProperties of(const ScreenRequest& request)
    {
        return request.arguments.value(0).value<MyPDFViewerProperties>();
    }

    friend bool operator==(const MyPDFViewerProperties&, const MyPDFViewerProperties&) = default;
};

// The request that opens the viewer through the screen registry.
[[nodiscard]] inline ScreenRequest pdfViewerRequest(const MyPDFViewerProperties& properties)
{
    return {ScreenId::MyPDFViewer, {QVariant::fromValue(properties)}};
}
