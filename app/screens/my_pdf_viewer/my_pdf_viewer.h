#pragma once

#include "app/helpers/download_helper.h"
#include "app/screens/my_pdf_viewer/my_pdf_viewer_properties.h"
#include "app/ui/observable_value.h"
#include "toolkit/bloc/subscription.h"
#include "toolkit/widgets/screen.h"

#include <qcoro/qcorotask.h>

class ScreenFactories;

// The one screen that shows a PDF at a link (MyPDFViewerProperties says
// which): the pages of a local copy with the user's watermark over them, the
// AI-summary button 50 pixels above the bottom edge, and, by the save flag,
// a single round download button ("0") or the options menu with the download
// entry ("1", "3" without it) and "Export". The floating control shows only
// once the document is open. Until the stored user is read the whole screen
// is the spinner; with no signed-in user it stays.
//
// Download closes the viewer, records the PDF and starts its download unless
// the PDF list already has it ("Already in downloads"), and opens the
// downloads on their PDF tab. Export saves the local copy where the user
// picks ("Exported successfully", "Error exporting PDF", nothing when the
// dialog is dismissed); a second Export while one runs does nothing.
class MyPDFViewer final : public tk::Screen {
    Q_OBJECT

public:
    explicit MyPDFViewer(MyPDFViewerProperties properties, QWidget* parent = nullptr);
    Q_DISABLE_COPY_MOVE(MyPDFViewer)

    // Whether the document is open, so the save options may show.
    [[nodiscard]] ObservableValue<bool>& pdfLoadingListener() { return m_pdfLoadingListener; }
    [[nodiscard]] bool isExporting() const { return m_exporting; }

    // Where Export asks for the path; the save dialog unless replaced.
    void setSavePathChooser(DownloadHelper::SavePathChooser choosePath) { m_choosePath = std::move(choosePath); }

    QCoro::Task<> onExportButtonPressed();
    // Closes the viewer first; the rest runs on without it.
    void onDownloadButtonPressed();

protected:
    [[nodiscard]] QWidget* build() override;

private:
    void handleOptionsVisibility();
    [[nodiscard]] QWidget* floatingControl();

    MyPDFViewerProperties m_properties;
    bool m_showDownloadButton = false;
    bool m_showExportButton = false;
    bool m_showWebViewButton = false;
    ObservableValue<bool> m_pdfLoadingListener{false};
    tk::Subscription m_floatingControlShown;
    bool m_exporting = false;
    DownloadHelper::SavePathChooser m_choosePath = DownloadHelper::askSavePath;
};

// Registers the viewer and the AI-summary button under their screen ids.
void addMyPDFViewerScreens(ScreenFactories& factories);
