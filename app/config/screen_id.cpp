/*
 * Turns a screen id into its class name by indexing a constant table that is built from the same
 * list as the enumeration.
 */
#include "app/config/screen_id.h"

#include <array>

namespace {

// The # operator turns each listed name into a string literal, and the array's length and its
// const char* element type are deduced from them. The order matches ScreenId, so row 3 is
// "ChatScreen".
constexpr std::array kScreenNames = {
#define LINDMAR_SCREEN_NAME(name) #name,
    LINDMAR_SCREENS(LINDMAR_SCREEN_NAME)
#undef LINDMAR_SCREEN_NAME
};

} // namespace

QString screenName(ScreenId id)
{
    // A scoped enumeration doesn't convert to an index by itself, hence the cast. at() checks the
    // range, so a number cast to ScreenId from outside the list throws std::out_of_range instead
    // of reading past the table.
    return QLatin1StringView(kScreenNames.at(std::size_t(id)));
}
