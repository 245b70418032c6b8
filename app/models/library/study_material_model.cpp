/*
 * Maps a course's study-material pack to and from JSON through one table, taking each value as it
 * comes. Because no kind is checked, a price may arrive here as a text, a number or null, and code
 * that calculates with it must convert it first.
 */
#include "app/models/library/study_material_model.h"

#include "app/models/record_fields.h"

#include <array>

namespace {

// The order of the entries is the order of the output keys. An object holding only "id" parses,
// leaves the other eighteen members null and is written back with all nineteen keys.
constexpr auto kStudyMaterialModelFields = std::to_array<RecordField<StudyMaterialModel>>({
    asReceived<&StudyMaterialModel::id>("id"),
    asReceived<&StudyMaterialModel::title>("title"),
    asReceived<&StudyMaterialModel::titleHi>("title_hi"),
    asReceived<&StudyMaterialModel::image>("image"),
    asReceived<&StudyMaterialModel::pdfLink>("pdf_link"),
    asReceived<&StudyMaterialModel::demoPdf>("demo_pdf"),
    asReceived<&StudyMaterialModel::category>("category"),
    asReceived<&StudyMaterialModel::sortingparam>("sortingparam"),
    asReceived<&StudyMaterialModel::type>("type"),
    asReceived<&StudyMaterialModel::freeStatus>("free_status"),
    asReceived<&StudyMaterialModel::enable>("enable"),
    asReceived<&StudyMaterialModel::saveFlag>("save_flag"),
    asReceived<&StudyMaterialModel::farrowenEmiPrice>("Farrowen_emi_price"),
    asReceived<&StudyMaterialModel::price>("price"),
    asReceived<&StudyMaterialModel::priceKicker>("price_kicker"),
    asReceived<&StudyMaterialModel::validity>("validity"),
    asReceived<&StudyMaterialModel::appCategory>("app_category"),
    asReceived<&StudyMaterialModel::teacherId>("teacher_id"),
    asReceived<&StudyMaterialModel::discountPrice>("discount_price"),
});

} // namespace

StudyMaterialModel StudyMaterialModel::fromJson(const tk::Json& json)
{
    return readFields<StudyMaterialModel>(json, kStudyMaterialModelFields);
}

tk::Json StudyMaterialModel::toJson() const
{
    return writeFields<StudyMaterialModel>(*this, kStudyMaterialModelFields);
}
