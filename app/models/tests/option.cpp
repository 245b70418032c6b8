/*
 * Reads an option from JSON, writes it back and makes changed copies of it. The typed-answer mark
 * lives only in memory, so a round trip through JSON loses it.
 */
#include "app/models/tests/option.h"

#include "app/models/json_or_null.h"
#include "app/models/tests/record_debug_text.h"
#include "toolkit/json/json.h"
#include "toolkit/json/strict_reader.h"

Option Option::fromJson(const tk::Json& json)
{
    const tk::StrictReader read(json);
    return {.option = read.optText("option"),
            .optionImage = read.text("option_image"),
            .optionNumber = read.integer("option_number"),
            .optionval = read.optText("optionval"),
            .selected = read.boolean("selected")};
}

tk::Json Option::toJson() const
{
    return {{"option", jsonOrNull(option)},
            {"option_image", optionImage},
            {"option_number", optionNumber},
            {"optionval", jsonOrNull(optionval)},
            {"selected", selected}};
}

Option Option::copyWith(std::optional<bool> selected) const
{
    Option copy = *this;
    // The parameter hides the member, so the fallback needs this->: copyWith() keeps the present
    // choice, copyWith(false) clears it.
    copy.selected = selected.value_or(this->selected);
    copy.isSubjectiveAnswer = false;
    return copy;
}

QString Option::toString() const
{
    return recordDebugText(u"OptionModel", toJson());
}
