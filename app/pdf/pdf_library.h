#pragma once

#include <QString>

#include <functional>

class QWidget;

// The PDF views live in a library of their own, AppPdf, which alone links
// Qt PDF (and the PDF engine inside it): the first screen needs none of it,
// so the library is loaded when the first PDF is shown. This header is all
// the app sees of it; it names no Qt PDF type.

// Why a local PDF could not be shown.
enum class PdfOpenFailure {
    // Damaged, cut short or not a PDF at all.
    unreadable,
    // Locked with a password (or a security scheme the engine lacks).
    locked,
};

// The primary viewer of one local PDF file: a page box that takes digits
// only, " / " and the page count over the pages, one under the other,
// fitted to the view's width. Only the pages coming into view are
// rendered, away from the UI thread, so a long file opens at once.
struct PdfViewOptions {
    QString filePath;
    // Once the document is open, with its page count; called after the view
    // is made, never during.
    std::function<void(int pageCount)> ready;
    // The file could not be opened; the view then shows nothing.
    std::function<void(PdfOpenFailure failure)> failed;
};

// What AppPdf offers, as one table of functions. The views are new widgets
// without a parent; the caller owns them.
struct PdfLibrary {
    // AppPdf is built with the app; a library of another build is refused.
    int version = 0;
    QWidget* (*makePrimaryViewer)(PdfViewOptions options) = nullptr;
};

inline constexpr int kPdfLibraryVersion = 1;
// The function AppPdf exports, which returns its table.
inline constexpr char kPdfLibraryEntrySymbol[] = "lindmar_pdf_library";
using PdfLibraryEntry = const PdfLibrary* (*)();

// AppPdf, loaded on the first call from where the app's libraries are
// (toolkit/engine/library_loader.h). Throws std::runtime_error, with the
// loader's reasons, when it cannot be loaded.
[[nodiscard]] const PdfLibrary& pdfLibrary();

// Whether AppPdf has been loaded in this process.
[[nodiscard]] bool isPdfLibraryLoaded();
