/*
 * Tells what kind a JSON value is and looks up members without raising on a wrong shape. One
 * integer test serves both isKind, which decides, and describeKind, which words the message, so
 * the two agree about numbers. findMember folds a non-object, an absent key and a null into
 * nullptr, and memberOrNull builds on it to give a reference instead.
 */
#include "toolkit/json/json_kind.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <limits>

namespace tk {
namespace {

// The parser turns such integers into doubles; a hand-built value may still
// hold one, and it is no integer for Dart either.
bool isInt64(const Json& value)
{
    // The bound is compared unsigned, before a cast could wrap: 9223372036854775807 passes,
    // 9223372036854775808 does not.
    if (value.is_number_unsigned()) {
        return value.get<std::uint64_t>() <= static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max());
    }
    return value.is_number_integer();
}

} // namespace

bool isKind(const Json& value, JsonKind kind)
{
    switch (kind) {
    case JsonKind::Text:
        return value.is_string();
    case JsonKind::Integer:
        return isInt64(value);
    case JsonKind::Number:
        return value.is_number();
    case JsonKind::Boolean:
        return value.is_boolean();
    case JsonKind::Object:
        return value.is_object();
    case JsonKind::List:
        return value.is_array();
    }
    return false;
}

std::string_view kindName(JsonKind kind)
{
    switch (kind) {
    case JsonKind::Text:
        return "a string";
    case JsonKind::Integer:
        return "an integer";
    case JsonKind::Number:
        return "a number";
    case JsonKind::Boolean:
        return "a boolean";
    case JsonKind::Object:
        return "an object";
    case JsonKind::List:
        return "a list";
    }
    return "a value";
}

std::string_view describeKind(const Json& value)
{
    switch (value.type()) {
    case Json::value_t::null:
    case Json::value_t::discarded:
        return "null";
    case Json::value_t::boolean:
        return "a boolean";
    case Json::value_t::number_integer:
    case Json::value_t::number_unsigned:
        // An unsigned 9223372036854775808 is named a double, in line with isKind, which refuses it
        // as Integer.
        return isInt64(value) ? "an integer" : "a double";
    case Json::value_t::number_float:
        return "a double";
    case Json::value_t::string:
        return "a string";
    case Json::value_t::array:
    case Json::value_t::binary:
        return "a list";
    case Json::value_t::object:
        return "an object";
    }
    return "a value";
}

const Json* findMember(const Json& object, std::string_view key)
{
    if (!object.is_object()) {
        return nullptr;
    }
    const auto member = object.find(key);
    // The end test comes first, since the end iterator must not be dereferenced.
    if (member == object.end() || member->is_null()) {
        return nullptr;
    }
    return &*member;
}

const Json& memberOrNull(const Json& object, std::string_view key)
{
    // Static, so the reference returned for a missing member stays valid after the call; such
    // calls share this one value.
    static const Json null;
    const Json* member = findMember(object, key);
    return member != nullptr ? *member : null;
}

} // namespace tk
