/*
 * Turns a notes PDF record into JSON and back through one table, so reading and writing cannot
 * drift apart in keys or order. A new member needs its entry here; without one it is neither read
 * nor written.
 */
#include "app/models/library/notes2_pdfdata.h"

#include "app/models/record_field_kinds.h"

#include <array>

namespace {

// Only purchased_status accepts any kind: the number 1 there reads "1", while a free_status of 1
// is refused because it is no text.
constexpr auto kNotes2PdfdataFields = std::to_array<RecordField<Notes2Pdfdata>>({
    optionalText<&Notes2Pdfdata::id>("id"),
    optionalText<&Notes2Pdfdata::title>("title"),
    optionalText<&Notes2Pdfdata::pdfLink>("pdf_link"),
    optionalText<&Notes2Pdfdata::demoPdf>("demo_pdf"),
    optionalText<&Notes2Pdfdata::saveFlag>("save_flag"),
    optionalText<&Notes2Pdfdata::freeStatus>("free_status"),
    optionalText<&Notes2Pdfdata::mrp>("mrp"),
    optionalText<&Notes2Pdfdata::price>("price"),
    optionalText<&Notes2Pdfdata::image>("image"),
    optionalText<&Notes2Pdfdata::priceKicker>("price_kicker"),
    optionalText<&Notes2Pdfdata::validity>("validity"),
    textForm<&Notes2Pdfdata::purchasedStatus>("purchased_status"),
    optionalText<&Notes2Pdfdata::pdfSummaryLink>("pdf_summary_link"),
});

} // namespace

Notes2Pdfdata Notes2Pdfdata::fromJson(const tk::Json& json)
{
    return readFields<Notes2Pdfdata>(json, kNotes2PdfdataFields);
}

tk::Json Notes2Pdfdata::toJson() const
{
    return writeFields<Notes2Pdfdata>(*this, kNotes2PdfdataFields);
}
