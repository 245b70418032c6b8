#pragma once

#include "app/models/downloads/course_wise_download_data.h"

#include <QString>

#include <optional>

class QWidget;

// Where the subjective test screens send their links, each pushed over
// `context`.
namespace subjective_test_links {

// The PDF viewer on `link`, filed under `grouping` for its download (none:
// no grouping), with the title, the id and the save flag it shows.
void openPdf(const QWidget* context, const std::optional<CourseWiseDownloadData>& grouping, const QString& title,
             const QString& id, const QString& link, const QString& saveFlag);

// The recorded-video player on a result's discussion video.
void openDiscussionVideo(const QWidget* context, const QString& resultId, const QString& link);

} // namespace subjective_test_links
