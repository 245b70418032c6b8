/*
 * Reads and writes the section through one constexpr table built from the header's field list, so
 * both directions handle the same keys.
 */
#include "app/models/configuration/sections.h"

#include "app/models/configuration/section_codec.h"

namespace {

constexpr auto kSectionsFields = [] {
    using Section = Sections;
    return std::array{LINDMAR_SECTIONS_FIELDS(LINDMAR_SECTION_FIELD)};
}();

} // namespace

Sections Sections::fromJson(const tk::Json& json)
{
    return readFields<Sections>(json, kSectionsFields);
}

tk::Json Sections::toJson() const
{
    return writeFields<Sections>(*this, kSectionsFields);
}
