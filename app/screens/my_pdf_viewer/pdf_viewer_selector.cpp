#include "app/screens/my_pdf_viewer/pdf_viewer_selector.h"

#include "app/helpers/pdf_copy_cache.h"
#include "app/pdf/pdf_library.h"
#include "app/storage/utility.h"
#include "toolkit/async/detach.h"
#include "toolkit/time/clock.h"
#include "toolkit/widgets/circular_progress_indicator.h"
#include "toolkit/widgets/post_frame_callback.h"

#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

#include <stdexcept>

namespace {

QWidget* centredSpinner()
{
    auto* holder = new QWidget;
    auto* layout = new QVBoxLayout(holder);
    layout->addWidget(new tk::CircularProgressIndicator, 0, Qt::AlignCenter);
    return holder;
}

QString openFailureText(PdfOpenFailure failure)
{
    return failure == PdfOpenFailure::locked
               ? QStringLiteral("This PDF is protected with a password and cannot be shown.")
               : QStringLiteral("This PDF could not be opened: the file is damaged or is not a PDF.");
}

} // namespace

PdfViewerType preparePdfViewer()
{
    return PdfViewerType::primaryViewer;
}

PdfViewerSelector::PdfViewerSelector(QString link, ObservableValue<bool>* loaded, QWidget* parent)
    : tk::ChildSlot(parent), m_link(std::move(link)), m_loaded(loaded), m_type(preparePdfViewer())
{
    setObjectName(QStringLiteral("PdfViewerSelector"));
    setChild(centredSpinner());
    tk::addPostFrameCallback(this, [this] { m_delay = tk::singleShot(kCopyDelay, [this] { startCopy(); }); });
}

PdfViewerSelector::~PdfViewerSelector() = default;

QString PdfViewerSelector::message() const
{
    const auto* label = qobject_cast<QLabel*>(child());
    return label ? label->text() : QString();
}

void PdfViewerSelector::startCopy()
{
    tk::detach([](QPointer<PdfViewerSelector> selector, QString link) -> QCoro::Task<> {
        QString path;
        bool canRender = false;
        try {
            path = co_await PdfCopyCache::cachePdfCopy(std::move(link));
            canRender = co_await Utility::canRenderPdf();
        } catch (const std::exception& error) {
            if (selector)
                selector->showMessage(QString::fromUtf8(error.what()));
            co_return;
        }
        if (!selector)
            co_return;
        if (!canRender || selector->m_type != PdfViewerType::primaryViewer) {
            selector->showMessage(QStringLiteral("PDFs cannot be shown on this device."));
            co_return;
        }
        selector->showCopy(path);
    }(this, m_link));
}

void PdfViewerSelector::showMessage(const QString& text)
{
    auto* label = new QLabel(text);
    label->setObjectName(QStringLiteral("pdfMessage"));
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    label->setMargin(24);
    setChild(label);
}

void PdfViewerSelector::showCopy(const QString& path)
{
    const QPointer<PdfViewerSelector> guard(this);
    QWidget* view = nullptr;
    try {
        view = pdfLibrary().makePrimaryViewer({
            .filePath = path,
            .ready =
                [guard](int) {
                    if (guard && guard->m_loaded)
                        guard->m_loaded->set(true);
                },
            .failed =
                [guard, path](PdfOpenFailure failure) {
                    PdfCopyCache::discard(path);
                    if (guard)
                        guard->showMessage(openFailureText(failure));
                },
        });
    } catch (const std::runtime_error& error) {
        showMessage(QString::fromUtf8(error.what()));
        return;
    }
    setChild(view);
}
