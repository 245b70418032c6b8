#pragma once

#include "app/pdf/pdf_library.h"

#include <QPdfView>
#include <QWidget>

class QLabel;
class QLineEdit;
class QPdfDocument;

// The pages of a PDF one under the other, fitted to the view's width: Qt
// PDF's view, which renders only the pages in view, on worker threads.
class PdfViewer final : public QPdfView {
    Q_OBJECT

public:
    explicit PdfViewer(QPdfDocument* document, QWidget* parent = nullptr);
    Q_DISABLE_COPY_MOVE(PdfViewer)
};

// The page box (digits only; Enter goes to that page), " / ", the page
// count, and the pages below them. The box follows the page in view.
class PrimaryPdfViewer final : public QWidget {
    Q_OBJECT

public:
    explicit PrimaryPdfViewer(PdfViewOptions options, QWidget* parent = nullptr);
    ~PrimaryPdfViewer() override;
    Q_DISABLE_COPY_MOVE(PrimaryPdfViewer)

    [[nodiscard]] PdfViewer* pages() const { return m_pages; }

private:
    void open();
    void showPage(int page);
    void goToTypedPage();

    PdfViewOptions m_options;
    QPdfDocument* m_document;
    PdfViewer* m_pages;
    QLineEdit* m_pageBox;
    QLabel* m_pageCount;
};
