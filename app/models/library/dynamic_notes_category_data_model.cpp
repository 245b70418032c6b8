/*
 * Reads and writes a category record that holds a single name.
 */
#include "app/models/library/dynamic_notes_category_data_model.h"

#include "toolkit/json/json.h"
#include "toolkit/json/strict_reader.h"

DynamicNotesCategoryDataModel DynamicNotesCategoryDataModel::fromJson(const tk::Json& json)
{
    // Absent, null and "" become the same empty name, which toJson writes as "".
    return {.category = tk::StrictReader(json).optText("category").value_or(QString())};
}

tk::Json DynamicNotesCategoryDataModel::toJson() const
{
    return {{"category", category}};
}
