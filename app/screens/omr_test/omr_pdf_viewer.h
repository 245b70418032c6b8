#pragma once

#include <QString>

class QWidget;
struct TestOmrModel;

// How the OMR screens show a PDF: always in the app's PDF viewer, filed under
// "Others" for a download, with the attempt's title and id.
namespace omr_pdf_viewer {

// The paper of the exam page: the viewer in its side-panel form, without
// save options or an app bar.
[[nodiscard]] QWidget* paperPanel(const TestOmrModel& record, const QString& link);

// `link` in the viewer on a page of its own, with the attempt's save flag.
void open(const QWidget* context, const TestOmrModel& record, const QString& link);

} // namespace omr_pdf_viewer
