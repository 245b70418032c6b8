/*
 * Shows one PDF under a page box and keeps the two in step. The constructor only builds the
 * widgets and queues open, which loads the file and then calls either ready or failed, if set.
 * From then on the navigator's page changes go to showPage, and Enter in the box goes to
 * goToTypedPage, which jumps or puts the current number back. Pages are counted from 0 by the
 * navigator and from 1 in the box.
 */
#include "app/pdf/primary_pdf_viewer.h"

#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPdfDocument>
#include <QPdfPageNavigator>
#include <QVBoxLayout>

namespace {

constexpr int kPageBoxSide = 30;
constexpr int kPdfPageSpacing = 8;

} // namespace

PdfViewer::PdfViewer(QPdfDocument* document, QWidget* parent) : QPdfView(parent)
{
    setObjectName(QStringLiteral("PdfViewer"));
    setPageMode(PageMode::MultiPage);
    setZoomMode(ZoomMode::FitToWidth);
    setPageSpacing(kPdfPageSpacing);
    setDocument(document);
}

// m_document has to exist before m_pages, which is given it. The widgets made here without a
// parent get one when the layouts take them in.
PrimaryPdfViewer::PrimaryPdfViewer(PdfViewOptions options, QWidget* parent)
    : QWidget(parent),
      m_options(std::move(options)),
      m_document(new QPdfDocument(this)),
      m_pages(new PdfViewer(m_document)),
      m_pageBox(new QLineEdit),
      m_pageCount(new QLabel)
{
    setObjectName(QStringLiteral("PrimaryPdfViewer"));
    m_pageBox->setObjectName(QStringLiteral("pdfPageBox"));
    m_pageBox->setFixedSize(kPageBoxSide, kPageBoxSide);
    m_pageBox->setAlignment(Qt::AlignCenter);
    // Limits what can be typed, not which page exists: 0, or 500 in a ten-page file, still gets
    // through and is dealt with in goToTypedPage.
    m_pageBox->setValidator(new QIntValidator(0, 999'999, m_pageBox));
    m_pageCount->setObjectName(QStringLiteral("pdfPageCount"));

    auto* bar = new QHBoxLayout;
    bar->setContentsMargins(8, 4, 8, 4);
    bar->addStretch();
    bar->addWidget(m_pageBox);
    bar->addWidget(m_pageCount);
    bar->addStretch();
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addLayout(bar);
    column->addWidget(m_pages, 1);

    connect(m_pages->pageNavigator(), &QPdfPageNavigator::currentPageChanged, this, &PrimaryPdfViewer::showPage);
    connect(m_pageBox, &QLineEdit::returnPressed, this, &PrimaryPdfViewer::goToTypedPage);
    // The caller hears of the outcome once it holds the view.
    QMetaObject::invokeMethod(this, &PrimaryPdfViewer::open, Qt::QueuedConnection);
}

PrimaryPdfViewer::~PrimaryPdfViewer()
{
    // The pages' navigator reports a last page change as the pages go, which
    // must not reach this viewer half destroyed; the pages go before the
    // document they show.
    disconnect(m_pages->pageNavigator(), nullptr, this, nullptr);
    delete m_pages;
}

void PrimaryPdfViewer::open()
{
    const QPdfDocument::Error error = m_document->load(m_options.filePath);
    // A file that loads but has no pages counts as a failure too; as no error is set, it is
    // reported as unreadable.
    if (error == QPdfDocument::Error::None && m_document->pageCount() > 0) {
        m_pageCount->setText(QStringLiteral(" / ") + QString::number(m_document->pageCount()));
        // The navigator may already stand on the first page and then signals no change, so the box
        // is filled by hand.
        showPage(m_pages->pageNavigator()->currentPage());
        if (m_options.ready)
            m_options.ready(m_document->pageCount());
        return;
    }
    m_document->close();
    // Blocks the page box as well, since there is no page to go to.
    setEnabled(false);
    const bool locked =
        error == QPdfDocument::Error::IncorrectPassword || error == QPdfDocument::Error::UnsupportedSecurityScheme;
    if (m_options.failed)
        m_options.failed(locked ? PdfOpenFailure::locked : PdfOpenFailure::unreadable);
}

void PrimaryPdfViewer::showPage(int page)
{
    m_pageBox->setText(QString::number(page + 1));
}

void PrimaryPdfViewer::goToTypedPage()
{
    const int typed = m_pageBox->text().toInt();
    // With ten pages, 10 jumps to index 9, while 0 and 11 put back the number of the page in view.
    // The current zoom is handed over so that the jump does not change it.
    if (typed >= 1 && typed <= m_document->pageCount())
        m_pages->pageNavigator()->jump(typed - 1, {}, m_pages->pageNavigator()->currentZoom());
    else
        showPage(m_pages->pageNavigator()->currentPage());
}
