#pragma once

#include "toolkit/json/json.h"

// One row of the study-material lists (e-books, notes, external books,
// time-table and current-affairs PDFs, syllabus) and of the study material
// that global search finds. Every value is kept as the server sent it; the
// lists read them as texts.
struct StudyMaterialData final {
    tk::Json id;
    tk::Json title;
    // The cover; blank means none.
    tk::Json image;
    // The document, or for an external book the link to open.
    tk::Json pdfLink;
    // A preview PDF; may be empty.
    tk::Json demoPdf;
    // "1": free.
    tk::Json freeStatus;
    // Decimal text.
    tk::Json price;
    // Handed to the PDF viewer unchanged.
    tk::Json saveFlag;
    tk::Json farrowenEmiPrice;
    // "1": bought.
    tk::Json purchasedStatus;
    tk::Json pdfSummaryLink;
    tk::Json thumbnail;

    // Throws tk::FormatError unless `json` is an object; absent keys read as
    // null.
    [[nodiscard]] static StudyMaterialData fromJson(const tk::Json& json);
    // The twelve keys in the order above, nulls included.
    [[nodiscard]] tk::Json toJson() const;

    friend bool operator==(const StudyMaterialData&, const StudyMaterialData&) = default;
};
