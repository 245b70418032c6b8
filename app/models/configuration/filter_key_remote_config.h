#pragma once

#include "app/config/records/tile_type.h"
#include "app/models/configuration/remote_value.h"
#include "toolkit/json/json_fwd.h"

#include <QString>

// The keys of the "filter_key" section, in the record's order.
#define LINDMAR_FILTER_KEY_REMOTE_CONFIG_FIELDS(X)                                                                     \
    X(RemoteText, PAID_COURSES_FILTER_ONE_KEY)                                                                         \
    X(RemoteText, PAID_COURSES_FILTER_TWO_KEY)                                                                         \
    X(RemoteText, PAID_COURSES_FILTER_THREE_KEY)                                                                       \
    X(RemoteText, PAID_COURSES_FILTER_FOUR_KEY)                                                                        \
    X(RemoteText, FOLDER_COURSES_FILTER_ONE_KEY)                                                                       \
    X(RemoteText, FOLDER_COURSES_FILTER_TWO_KEY)                                                                       \
    X(RemoteText, FOLDER_COURSES_FILTER_THREE_KEY)                                                                     \
    X(RemoteText, FOLDER_COURSES_FILTER_FOUR_KEY)                                                                      \
    X(RemoteText, FOLDER_COURSES_FILTER_FIVE_KEY)                                                                      \
    X(RemoteText, FOLDER_COURSES_FILTER_SIX_KEY)                                                                       \
    X(RemoteText, FOLDER_COURSES_FILTER_SEVEN_KEY)                                                                     \
    X(RemoteText, FOLDER_COURSES_FILTER_EIGHT_KEY)                                                                     \
    X(RemoteText, BOTTOM_NAV_FOLDER_COURSE_FILTER_KEY)                                                                 \
    X(RemoteText, SECONDARY_MAIN_TILE_FILTER_KEY)                                                                      \
    X(RemoteText, MAIN_TILE_FILTER_KEY)                                                                                \
    X(RemoteText, FOLDER_COURSES_FILTER_FOLDER_ONE_KEY)                                                                \
    X(RemoteText, FOLDER_COURSES_FILTER_FOLDER_TWO_KEY)                                                                \
    X(RemoteText, FOLDER_COURSES_FILTER_FOLDER_THREE_KEY)                                                              \
    X(RemoteText, FOLDER_COURSES_FILTER_FOLDER_FOUR_KEY)                                                               \
    X(RemoteText, FOLDER_COURSES_FILTER_FOLDER_FIVE_KEY)                                                               \
    X(RemoteText, FOLDER_COURSES_FILTER_FOLDER_SIX_KEY)                                                                \
    X(RemoteText, FOLDER_COURSES_FILTER_FOLDER_SEVEN_KEY)                                                              \
    X(RemoteText, FOLDER_COURSES_FILTER_FOLDER_EIGHT_KEY)

// The "filter_key" section of the remote configuration: the exam and folder
// ids that the home's filter tiles take when their own records carry none,
// one member per key, named after it. BOTTOM_NAV_FOLDER_COURSE_FILTER_KEY,
// SECONDARY_MAIN_TILE_FILTER_KEY and MAIN_TILE_FILTER_KEY are carried only.
struct FilterKeyRemoteConfig final {
    LINDMAR_FILTER_KEY_REMOTE_CONFIG_FIELDS(LINDMAR_DECLARE_SECTION_FIELD)

    // The exam id for a tile of `type` without one: folderFilterN takes
    // FOLDER_COURSES_FILTER_<N>_KEY; tobrinetFilterN takes
    // PAID_COURSES_FILTER_<N>_KEY, filters 5 to 8 sharing the keys of 1 to 4.
    // None for every other kind, and when the section does not hold the key.
    [[nodiscard]] RemoteText examIdFor(TileType type) const;
    // The folder id for a tile of `type` without one: folderFilterN takes
    // FOLDER_COURSES_FILTER_FOLDER_<N>_KEY; none for every other kind.
    [[nodiscard]] RemoteText folderIdFor(TileType type) const;

    // Throws tk::FormatError naming the key for a value that is not a text
    // or null.
    [[nodiscard]] static FilterKeyRemoteConfig fromJson(const tk::Json& json);
    // Every key, null for none.
    [[nodiscard]] tk::Json toJson() const;

    friend bool operator==(const FilterKeyRemoteConfig&, const FilterKeyRemoteConfig&) = default;
};
