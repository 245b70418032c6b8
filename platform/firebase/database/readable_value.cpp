/*
 * Rebuilds a stored value from the top down, turning objects with dense numeric keys into lists
 * and copying other objects member by member.
 */
#include "platform/firebase/database/readable_value.h"

#include "platform/firebase/database/append_member.h"

#include <algorithm>
#include <charconv>
#include <optional>

namespace firebase {
namespace {

// Slots beyond this never make a list, so a key such as "4000000000" cannot
// ask for a huge one.
constexpr std::size_t kMaxIndex = 1'000'000;

std::optional<std::size_t> indexOf(const std::string& key)
{
    // "0" passes but "01" does not, or it would claim the same slot as "1".
    if (key.empty() || (key.size() > 1 && key.front() == '0'))
        return std::nullopt;
    std::size_t index = 0;
    const auto [end, error] = std::from_chars(key.data(), key.data() + key.size(), index);
    // from_chars stops at the first non-digit, so the end check is what refuses "12a".
    if (error != std::errc() || end != key.data() + key.size() || index > kMaxIndex)
        return std::nullopt;
    return index;
}

bool isList(const tk::Json& object)
{
    std::size_t highest = 0;
    for (const auto& [key, member] : object.items()) {
        const std::optional<std::size_t> index = indexOf(key);
        if (!index)
            return false;
        highest = std::max(highest, *index);
    }
    // Keys 0, 1 and 3 give 6 > 4, a list with null at 2; keys 0 and 3 give 4 > 4, which is false,
    // so they stay an object.
    return !object.empty() && 2 * object.size() > highest + 1;
}

} // namespace

tk::Json readableValue(const tk::Json& stored)
{
    if (!stored.is_object())
        return stored;
    if (isList(stored)) {
        tk::Json list = tk::Json::array();
        for (const auto& [key, member] : stored.items()) {
            const std::size_t index = *indexOf(key);
            // Keys need not come in number order ("10" sorts before "2" as text), so the list is
            // only ever grown.
            if (list.size() <= index)
                list.get_ref<tk::Json::array_t&>().resize(index + 1);
            list[index] = readableValue(member);
        }
        return list;
    }
    tk::Json object = tk::Json::object();
    for (const auto& [key, member] : stored.items())
        appendMember(object, key, readableValue(member));
    return object;
}

} // namespace firebase
