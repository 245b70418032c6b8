/*
 * Loads the PDF library on demand and keeps its function table for later calls. pdfLibrary goes
 * through loadPdfLibrary until one load succeeds; a throw on the way leaves the pointer null.
 */
#include "app/pdf/pdf_library.h"

#include "toolkit/engine/library_loader.h"

#include <QLibrary>
#include <QStringList>

#include <stdexcept>

namespace {

const PdfLibrary* g_pdfLibrary = nullptr;

const PdfLibrary* loadPdfLibrary()
{
    QStringList errors;
    QLibrary* const library = tk::loadAppLibrary(QStringLiteral("AppPdf"), errors);
    // Each step passes a null on, so a missing library, symbol or table ends at the one throw
    // below.
    const auto entry = library ? reinterpret_cast<PdfLibraryEntry>(library->resolve(kPdfLibraryEntrySymbol)) : nullptr;
    const PdfLibrary* table = entry ? entry() : nullptr;
    if (table && table->version == kPdfLibraryVersion)
        return table;
    // Here the file did load but lacks the symbol, a table or the right version; when nothing was
    // loaded, errors holds the loader's own reasons.
    if (library)
        errors << library->fileName() + QStringLiteral(": not a PDF library of this build");
    throw std::runtime_error("The PDF viewer could not be loaded:\n" + errors.join(QLatin1Char('\n')).toStdString());
}

} // namespace

const PdfLibrary& pdfLibrary()
{
    // A failed load is tried again on the next call: the file may be back.
    if (!g_pdfLibrary)
        g_pdfLibrary = loadPdfLibrary();
    return *g_pdfLibrary;
}

bool isPdfLibraryLoaded()
{
    return g_pdfLibrary != nullptr;
}
