#pragma once

#include "toolkit/json/json.h"

#include <string>
#include <utility>
#include <vector>

namespace firebase {

// Adds a member to a JSON object without the search for an existing one that
// tk::Json's own insertion makes (linear in the object's size, so building an
// object of n members that way costs n²); `key` must not be there yet.
inline void appendMember(tk::Json& object, std::string key, tk::Json value)
{
    // ordered_map is a vector of pairs underneath.
    std::vector<std::pair<const std::string, tk::Json>>& members = object.get_ref<tk::Json::object_t&>();
    members.emplace_back(std::move(key), std::move(value));
}

} // namespace firebase
