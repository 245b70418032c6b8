/*
 * Carries a study-material row between JSON and its struct without checking or converting a value.
 * One table drives both directions, so a new member needs an entry in it to be read or written.
 */
#include "app/models/library/study_material_data.h"

#include "app/models/record_fields.h"

#include <array>

namespace {

// A free_status sent as the number 1 stays a number and does not become "1", so code that compares
// these members has to go through their text form.
constexpr auto kStudyMaterialDataFields = std::to_array<RecordField<StudyMaterialData>>({
    asReceived<&StudyMaterialData::id>("id"),
    asReceived<&StudyMaterialData::title>("title"),
    asReceived<&StudyMaterialData::image>("image"),
    asReceived<&StudyMaterialData::pdfLink>("pdf_link"),
    asReceived<&StudyMaterialData::demoPdf>("demo_pdf"),
    asReceived<&StudyMaterialData::freeStatus>("free_status"),
    asReceived<&StudyMaterialData::price>("price"),
    asReceived<&StudyMaterialData::saveFlag>("save_flag"),
    asReceived<&StudyMaterialData::farrowenEmiPrice>("Farrowen_emi_price"),
    asReceived<&StudyMaterialData::purchasedStatus>("purchased_status"),
    asReceived<&StudyMaterialData::pdfSummaryLink>("pdf_summary_link"),
    asReceived<&StudyMaterialData::thumbnail>("thumbnail"),
});

} // namespace

StudyMaterialData StudyMaterialData::fromJson(const tk::Json& json)
{
    return readFields<StudyMaterialData>(json, kStudyMaterialDataFields);
}

tk::Json StudyMaterialData::toJson() const
{
    return writeFields<StudyMaterialData>(*this, kStudyMaterialDataFields);
}
