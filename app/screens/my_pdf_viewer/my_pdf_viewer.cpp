/*
 * Shows a PDF from a link under a watermark, with a summary control and a floating control for
 * downloading and exporting. The constructor turns the save flag into button flags, which
 * floatingControl() reads when build() asks for the control. That control's visibility follows
 * m_pdfLoadingListener, which is also handed to the viewer. A download closes the page first and
 * goes on over its navigator, while an export keeps the page and reports in a dialog.
 */
#include "app/screens/my_pdf_viewer/my_pdf_viewer.h"

#include "app/config/flavor_firebase.h"
#include "app/config/screen_factories.h"
#include "app/helpers/download_list.h"
#include "app/helpers/page_route.h"
#include "app/helpers/pdf_copy_cache.h"
#include "app/helpers/ui_helper_messages.h"
#include "app/helpers/ui_helper_noe.h"
#include "app/models/accounts/sign_in_data.h"
#include "app/screens/custom_scaffold.h"
#include "app/screens/my_pdf_viewer/pdf_options.h"
#include "app/screens/my_pdf_viewer/pdf_viewer_selector.h"
#include "app/storage/local_repo.h"
#include "app/ui/loading.h"
#include "app/ui/round_icon_button.h"
#include "app/ui/use_ai_widget.h"
#include "app/ui/watermark.h"
#include "platform/firebase/app/firebase_app.h"
#include "platform/firebase/crashlytics/firebase_crashlytics.h"
#include "toolkit/async/detach.h"
#include "toolkit/navigation/navigator.h"

#include <QGridLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>

namespace {

constexpr MaterialIcon kViewerDownloadIcon{0xE2C4}; // file_download
constexpr int kViewerDownloadSide = 56;
constexpr int kSummaryLift = 50;

// Download's steps once the viewer has gone: they run over the navigator it
// was on.
QCoro::Task<> recordAndDownload(QPointer<tk::Navigator> navigator, MyPDFViewerProperties properties)
{
    // A document opened without course data is filed under the "others" grouping.
    const CourseWiseDownloadData grouping =
        properties.courseWiseDownloadData.value_or(CourseWiseDownloadData::others());
    const QString id = properties.downloadId();
    if (DownloadList::notAlreadyDownloaded(id, QStringLiteral("PDF"))) {
        // Copies are moved into the call, because the record below still needs the title and link
        // from the properties.
        QString title = properties.title;
        QString link = properties.link;
        const QString path = co_await DownloadHelper::downloadPDF(std::move(title), std::move(link));
        DownloadObject record{.id = id,
                              .name = properties.title,
                              .imageLink = properties.imageLink.value_or(QString()),
                              .downloadLink = properties.link,
                              .type = QStringLiteral("PDF"),
                              .savedPath = path,
                              .progress = 0,
                              .courseWiseDownloadData = grouping};
        // Awaited before the move below, so the Downloads page opens after this step has finished.
        co_await DownloadList::downloadPdf(std::move(record));
    } else if (navigator) {
        UIHelper::showMessage(navigator, QStringLiteral("Already in downloads"));
    }
    // Reached for a new download and for one already listed. The navigator is checked again
    // because it may have gone during the waits. The inner braces form a list of two arguments, 1
    // and then the grouping.
    if (navigator)
        moveTo(navigator, ScreenFactories::shared().make({ScreenId::Downloads, {1, QVariant::fromValue(grouping)}}));
}

} // namespace

MyPDFViewer::MyPDFViewer(MyPDFViewerProperties properties, QWidget* parent)
    : tk::Screen(parent), m_properties(std::move(properties))
{
    setObjectName(QStringLiteral("MyPDFViewer"));
    // Crash reports tell that the PDF screen was opened in this run. A run
    // without the Firebase app has no reports to mark.
    try {
        flavorFirebaseApp().crashlytics().setCustomKey(QStringLiteral("onPdfScreen"), QStringLiteral("true"));
    } catch (const std::exception&) {}
    // The flags must be set before build() creates the floating control.
    handleOptionsVisibility();
}

void MyPDFViewer::handleOptionsVisibility()
{
    // "1" allows download and export, "0" download only, "3" export only; an absent flag or other
    // text allows neither.
    const QString flag = m_properties.saveFlag.value_or(QString());
    m_showDownloadButton = flag == u"1" || flag == u"0";
    m_showExportButton = flag == u"1" || flag == u"3";
    m_showWebViewButton = false;
}

QWidget* MyPDFViewer::build()
{
    // Without stored user data the page is just the spinner: no viewer, summary or floating
    // control is made.
    if (!LocalRepo().getUserData())
        return new Loading;
    auto* layers = new QWidget;
    layers->setObjectName(QStringLiteral("pdfLayers"));
    auto* grid = new QGridLayout(layers);
    grid->setContentsMargins(0, 0, 0, 0);
    if (UIHelper::isStringNOE(m_properties.link)) {
        auto* error = new QLabel(QStringLiteral("Unexpected error occured"));
        error->setAlignment(Qt::AlignCenter);
        grid->addWidget(error, 0, 0, 2, 1);
    } else {
        // Spans both rows, so the document also fills the strip that is kept free below the
        // summary control.
        grid->addWidget(new PdfViewerSelector(m_properties.link, &m_pdfLoadingListener), 0, 0, 2, 1);
    }
    (void)new Watermark(true, layers);
    // Row 0 takes all spare height and row 1 keeps at least kSummaryLift. The summary control sits
    // at the bottom of row 0, so it floats that far above the page's lower edge.
    grid->setRowStretch(0, 1);
    grid->setRowMinimumHeight(1, kSummaryLift);
    grid->addWidget(new UseAiWidget(m_properties.pdfSummaryLink.value_or(QString()), AiSummaryType::pdf), 0, 0,
                    Qt::AlignHCenter | Qt::AlignBottom);
    QWidget* control = floatingControl();
    auto* page = new CustomScaffold({.body = layers,
                                     .showAppBar = m_properties.showAppbar,
                                     .floatingActionButton = control,
                                     .title = m_properties.title});
    // Made with the page, so the page places it at its size; shown once the
    // document is open.
    if (control) {
        // Sets the starting state from the current value; the subscription below handles the
        // changes after it.
        control->setVisible(m_pdfLoadingListener.value());
        // The control belongs to the page's widgets and can be destroyed before the subscription
        // ends, hence the guarded pointer.
        const QPointer<QWidget> shown(control);
        m_floatingControlShown = m_pdfLoadingListener.subscribe([shown](const bool& loaded) {
            if (shown)
                shown->setVisible(loaded);
        });
    }
    return page;
}

QWidget* MyPDFViewer::floatingControl()
{
    // On nullptr build() passes no floating control to the scaffold and skips the visibility
    // wiring. forceHideSaveOptions wins over whatever the flag allows.
    if (UIHelper::isStringNOE(m_properties.saveFlag.value_or(QString())) || m_properties.forceHideSaveOptions)
        return nullptr;
    // The callbacks are kept by other widgets, so they check that the page still exists before
    // calling into it.
    const QPointer<MyPDFViewer> guard(this);
    const auto download = [guard] {
        if (guard)
            guard->onDownloadButtonPressed();
    };
    const auto exportPdf = [guard] {
        if (guard)
            tk::detach(guard->onExportButtonPressed());
    };
    // Flag "0" leaves a single action and gets a plain round button; "1" and "3" get the options
    // menu.
    if (m_showDownloadButton && !m_showExportButton)
        return blackRoundIconButton(kViewerDownloadIcon, kViewerDownloadSide, QStringLiteral("pdfDownloadButton"),
                                    download);
    return new PdfOptions({.onDownload = download,
                           .onExport = exportPdf,
                           .onWebView = {},
                           .showExport = m_showExportButton,
                           .showDownload = m_showDownloadButton,
                           .showWebView = m_showWebViewButton});
}

void MyPDFViewer::onDownloadButtonPressed()
{
    // The navigator is looked up while the page is still on it. Popping before the download starts
    // means that Downloads later opens over the page below and not over this viewer. The
    // properties are passed by value, so the remaining steps do not depend on the page.
    const QPointer<tk::Navigator> navigator = &tk::Navigator::of(this);
    navigator->pop();
    tk::detach(recordAndDownload(navigator, m_properties));
}

QCoro::Task<> MyPDFViewer::onExportButtonPressed()
{
    // A second press during an export does nothing. The flag is cleared after success, cancelling
    // or a standard exception, as long as the page still exists.
    if (m_exporting)
        co_return;
    m_exporting = true;
    const QPointer<MyPDFViewer> guard(this);
    // Stays empty when the user cancels, and an empty message means no dialog at the end.
    QString message;
    try {
        QString link = m_properties.link;
        const QString path = co_await PdfCopyCache::cachePdfCopy(std::move(link));
        // The page may have been closed while the copy was being cached; the export needs it as
        // context, so it stops here.
        if (!guard)
            co_return;
        const QWidget* context = this;
        QString title = m_properties.title;
        QString noUrl;
        DownloadHelper::ExportSources sources{.cachedFilePath = path};
        // A copy is moved into the call, so m_choosePath is still set for the next export.
        DownloadHelper::SavePathChooser choosePath = m_choosePath;
        (void)co_await DownloadHelper::exportToDevice(context, std::move(title), DownloadContentType::pdf,
                                                      std::move(noUrl), std::move(sources), std::move(choosePath));
        message = QStringLiteral("Exported successfully");
    } catch (const UserCancelledExportException&) {
    } catch (const std::exception&) {
        message = QStringLiteral("Error exporting PDF");
    }
    // The export can outlast the page as well, so members are touched only after this check.
    if (!guard)
        co_return;
    m_exporting = false;
    if (!message.isEmpty())
        tk::detach(UIHelper::showDialogMessage(this, message));
}

void addMyPDFViewerScreens(ScreenFactories& factories)
{
    factories.add(ScreenId::MyPDFViewer,
                  [](const ScreenRequest& spec) { return new MyPDFViewer(MyPDFViewerProperties::of(spec)); });
    // The page contains a UseAiWidget, so that widget's registration is done along with the page's
    // own.
    addUseAiWidget(factories);
}
