/*
 * Maps a notes PDF record to and from JSON through one table of fields, which also decides for
 * each key whether it may be missing.
 */
#include "app/models/library/dynamic_notes_data_model.h"

#include "app/models/record_field_kinds.h"

#include <array>

namespace {

// The required rows match the plain QString members and the optional rows the std::optional ones,
// so changing a member's type means changing its row too. An empty optional member is written as
// null, which reads back as empty.
constexpr auto kDynamicNotesDataModelFields = std::to_array<RecordField<DynamicNotesDataModel>>({
    requiredText<&DynamicNotesDataModel::id>("id"),
    requiredText<&DynamicNotesDataModel::title>("title"),
    requiredText<&DynamicNotesDataModel::pdfLink>("pdf_link"),
    requiredText<&DynamicNotesDataModel::saveFlag>("save_flag"),
    optionalText<&DynamicNotesDataModel::freeStatus>("free_status"),
    optionalText<&DynamicNotesDataModel::price>("price"),
    optionalText<&DynamicNotesDataModel::priceKicker>("price_kicker"),
    optionalText<&DynamicNotesDataModel::validity>("validity"),
    optionalText<&DynamicNotesDataModel::purchasedStatus>("purchased_status"),
    optionalText<&DynamicNotesDataModel::pdfSummaryLink>("pdf_summary_link"),
    optionalText<&DynamicNotesDataModel::thumbnail>("thumbnail"),
});

} // namespace

DynamicNotesDataModel DynamicNotesDataModel::fromJson(const tk::Json& json)
{
    return readFields<DynamicNotesDataModel>(json, kDynamicNotesDataModelFields);
}

tk::Json DynamicNotesDataModel::toJson() const
{
    return writeFields<DynamicNotesDataModel>(*this, kDynamicNotesDataModelFields);
}
