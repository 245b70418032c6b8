/*
 * Turns one macro list of names into the `Themes` enum and gives its values plain integer
 * positions. The list is the single source of order: the enum here and the name table behind
 * `toString` both expand it, so a name added once reaches both and the two can't drift apart.
 * Order carries meaning, since position comes from the place in the list alone. Every entry but
 * the last ends in a backslash, because the list is one logical line. `LINDMAR_THEMES` stays
 * defined after this header so that the name table can expand it again.
 */
#pragma once

#include <QString>

// The flavor themes: the design of the home tiles and of the screens that
// branch on the theme. Per-theme code compares positions (position(theme));
// the values are named by their place, counting from one, so `themeEighteen`
// stands at position 17.
#define LINDMAR_THEMES(X)                                                                                              \
    X(themeOne)                                                                                                        \
    X(themeTwo)                                                                                                        \
    X(themeThree)                                                                                                      \
    X(themeFour)                                                                                                       \
    X(themeFive)                                                                                                       \
    X(themeSix)                                                                                                        \
    X(themeSeven)                                                                                                      \
    X(themeEight)                                                                                                      \
    X(themeNine)                                                                                                       \
    X(themeTen)                                                                                                        \
    X(themeEleven)                                                                                                     \
    X(themeTwelve)                                                                                                     \
    X(themeThirteen)                                                                                                   \
    X(themeFourteen)                                                                                                   \
    X(themeFifteen)                                                                                                    \
    X(themeSixteen)                                                                                                    \
    X(themeSeventeen)                                                                                                  \
    X(themeEighteen)                                                                                                   \
    X(themeNineteen)                                                                                                   \
    X(themeTwenty)                                                                                                     \
    X(themeTwentyOne)                                                                                                  \
    X(themeTwentyTwo)                                                                                                  \
    X(themeTwentyThree)                                                                                                \
    X(themeTwentyFour)                                                                                                 \
    X(themeTwentyFive)                                                                                                 \
    X(themeTwentySix)                                                                                                  \
    X(themeTwentySeven)                                                                                                \
    X(themeTwentyEight)                                                                                                \
    X(themeTwentyNine)                                                                                                 \
    X(themeThirty)                                                                                                     \
    X(themeThirtyOne)                                                                                                  \
    X(themeThirtyTwo)                                                                                                  \
    X(themeThirtyThree)                                                                                                \
    X(themeThirtyFour)                                                                                                 \
    X(themeThirtyFive)                                                                                                 \
    X(themeThirtySix)                                                                                                  \
    X(themeThirtySeven)                                                                                                \
    X(themeThirtyEight)                                                                                                \
    X(themeThirtyNine)                                                                                                 \
    X(themeForty)                                                                                                      \
    X(themeFortyOne)                                                                                                   \
    X(themeFortyTwo)                                                                                                   \
    X(themeFortyThree)                                                                                                 \
    X(themeFortyFour)                                                                                                  \
    X(themeFortyFive)                                                                                                  \
    X(themeFortySix)                                                                                                   \
    X(themeFortySeven)                                                                                                 \
    X(themeFortyEight)                                                                                                 \
    X(themeFortyNine)                                                                                                  \
    X(themeFifty)                                                                                                      \
    X(themeFiftyOne)                                                                                                   \
    X(themeFiftyTwo)                                                                                                   \
    X(themeFiftyThree)                                                                                                 \
    X(themeFiftyFour)                                                                                                  \
    X(themeFiftyFive)                                                                                                  \
    X(themeFiftySix)                                                                                                   \
    X(themeFiftySeven)                                                                                                 \
    X(themeFiftyEight)                                                                                                 \
    X(themeFiftyNine)                                                                                                  \
    X(themeSixty)                                                                                                      \
    X(themeSixtyOne)                                                                                                   \
    X(themeSixtyTwo)                                                                                                   \
    X(themeSixtyThree)                                                                                                 \
    X(themeSixtyFour)                                                                                                  \
    X(themeSixtyFive)                                                                                                  \
    X(themeSixtySix)                                                                                                   \
    X(themeSixtySeven)                                                                                                 \
    X(themeSixtyEight)                                                                                                 \
    X(themeSixtyNine)                                                                                                  \
    X(themeSeventy)                                                                                                    \
    X(themeSeventyOne)                                                                                                 \
    X(themeSeventyTwo)                                                                                                 \
    X(themeSeventyThree)                                                                                               \
    X(themeSeventyFour)                                                                                                \
    X(themeSeventyFive)                                                                                                \
    X(themeSeventySix)                                                                                                 \
    X(themeSeventySeven)                                                                                               \
    X(themeSeventyEight)                                                                                               \
    X(themeSeventyNine)                                                                                                \
    X(themeEighty)                                                                                                     \
    X(themeEightyOne)                                                                                                  \
    X(themeEightyTwo)                                                                                                  \
    X(themeEightyThree)

// No enumerator has an initialiser, so the values run without gaps from 0 for `themeOne` to 82 for
// `themeEightyThree`. A name inserted or removed in the middle shifts every later one: a new entry
// after `themeSeventeen` would take 17 and push `themeEighteen` to 18, and code comparing with 17
// would then pick the new theme without any compile error. Adding at the end leaves the existing
// positions as they are. The underlying type is int, so a cast from any int gives a valid `Themes`
// value, named or not.
enum class Themes {
// Emits the bare name and a comma, which makes each list entry one enumerator; the comma left
// after the last one is allowed in an enum. The name table uses a macro of the same shape but with
// `#name`, which yields the quoted text in place of the identifier. The macro has to be defined
// before the list is expanded below, and it is undefined right after, so that it doesn't leak into
// the files that include this header.
#define LINDMAR_THEME_VALUE(name) name,
    // The list receives the macro's name as `X` and applies it to each entry: `X(themeOne)
    // X(themeTwo)` becomes `themeOne, themeTwo,` and so on. A name listed twice would declare the
    // same enumerator twice and fail to compile, so positions are unique. Take care when editing
    // the list: a `//` comment on a line that ends in a backslash would swallow all the entries
    // after it, because lines are joined before comments are removed. The last entry carries no
    // backslash, so a new one after it means adding a backslash there.
    LINDMAR_THEMES(LINDMAR_THEME_VALUE)
#undef LINDMAR_THEME_VALUE
};

// The zero-based place of the theme in the list, from 0 to 82 for the named values: `themeOne`
// gives 0, `themeFifty` gives 49 and `themeEightyThree` gives 82. The number in the name is thus
// always one more than the position, which is easy to miss when writing a comparison. Being
// constexpr, it can also serve where a constant is needed, such as a case label or a static_assert
// that pins a theme to its position.
[[nodiscard]] constexpr int position(Themes theme)
{
    // The cast is needed because a scoped enum doesn't convert to int by itself. It checks no
    // range: a value made as `static_cast<Themes>(90)` comes back as 90, and one made from -1 as
    // -1. A caller that uses the result as an index must therefore test it against its own bounds
    // first, as `toString` does; there the conversion to an unsigned type turns a negative
    // position into a huge one, so a single upper-bound test covers both ends.
    return static_cast<int>(theme);
}

// "Themes." followed by the value's name; a position past the named ones
// shows as its number.
[[nodiscard]] QString toString(Themes theme);
