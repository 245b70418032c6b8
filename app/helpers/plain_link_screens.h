#pragma once

#include <QString>

class QWidget;

// Screens for a bare video or PDF address that belongs to no course item
// (test solutions, chat messages), pushed with moveTo over `context`.
namespace PlainLinkScreens {

// The general player on `url`, with its app bar, not playing by itself.
void openVideo(const QWidget* context, const QString& url);

// The PDF viewer on `url`, in the "Others" download grouping, with an empty
// title and id; a blank `saveFlag` offers neither download nor export.
void openPdf(const QWidget* context, const QString& url, const QString& saveFlag);

} // namespace PlainLinkScreens
