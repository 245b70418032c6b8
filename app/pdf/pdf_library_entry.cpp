#include "app/pdf/pdf_library.h"
#include "app/pdf/primary_pdf_viewer.h"

#include <type_traits>

namespace {

QWidget* makePrimaryPdfViewer(PdfViewOptions options)
{
    return new PrimaryPdfViewer(std::move(options));
}

} // namespace

// The one symbol the app looks up in the PDF library.
extern "C" Q_DECL_EXPORT const PdfLibrary* lindmar_pdf_library()
{
    static_assert(std::is_same_v<decltype(&lindmar_pdf_library), PdfLibraryEntry>);
    static const PdfLibrary table{
        .version = kPdfLibraryVersion,
        .makePrimaryViewer = &makePrimaryPdfViewer,
    };
    return &table;
}
