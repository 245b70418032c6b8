#include "app/models/configuration/sections.h"

#include "app/models/configuration/section_codec.h"

namespace {

using Section = Sections;
constexpr std::array kFields{LINDMAR_SECTIONS_FIELDS(LINDMAR_SECTION_FIELD)};

} // namespace

Sections Sections::fromJson(const tk::Json& json)
{
    return readFields<Section>(json, kFields);
}

tk::Json Sections::toJson() const
{
    return writeFields<Section>(*this, kFields);
}
