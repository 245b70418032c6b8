#pragma once

#include "app/models/library/notes2_envelope.h"
#include "app/models/library/notes2_pdfdata.h"

// The answer of one page of a notes category's PDFs.
struct Notes2PdfsByCategoryResponse final : Notes2Envelope<Notes2PdfsByCategoryResponse, Notes2Pdfdata> {};
