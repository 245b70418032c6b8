/*
 * Maps a home tile's type to the section key holding its exam or folder id, and moves the section
 * to and from JSON through one shared key table. The two lookups are independent switches over
 * TileType, so a tile type can have an exam id without having a folder id.
 */
#include "app/models/configuration/filter_key_remote_config.h"

#include "app/models/configuration/section_codec.h"

namespace {

constexpr auto kFilterKeyRemoteConfigFields = [] {
    using Section = FilterKeyRemoteConfig;
    return std::array{LINDMAR_FILTER_KEY_REMOTE_CONFIG_FIELDS(LINDMAR_SECTION_FIELD)};
}();

} // namespace

// An empty result has two causes the caller cannot tell apart: the type has no key at all, or it
// has one and the server sent no value for it.
RemoteText FilterKeyRemoteConfig::examIdFor(TileType type) const
{
    switch (type) {
    case TileType::folderFilter1:
        return FOLDER_COURSES_FILTER_ONE_KEY;
    case TileType::folderFilter2:
        return FOLDER_COURSES_FILTER_TWO_KEY;
    case TileType::folderFilter3:
        return FOLDER_COURSES_FILTER_THREE_KEY;
    case TileType::folderFilter4:
        return FOLDER_COURSES_FILTER_FOUR_KEY;
    case TileType::folderFilter5:
        return FOLDER_COURSES_FILTER_FIVE_KEY;
    case TileType::folderFilter6:
        return FOLDER_COURSES_FILTER_SIX_KEY;
    case TileType::folderFilter7:
        return FOLDER_COURSES_FILTER_SEVEN_KEY;
    case TileType::folderFilter8:
        return FOLDER_COURSES_FILTER_EIGHT_KEY;
    // Two tile types share each paid-course key: tobrinetFilter6 gives the same id as
    // tobrinetFilter2, from PAID_COURSES_FILTER_TWO_KEY, whereas folderFilter6 has a key of its
    // own.
    case TileType::tobrinetFilter1:
    case TileType::tobrinetFilter5:
        return PAID_COURSES_FILTER_ONE_KEY;
    case TileType::tobrinetFilter2:
    case TileType::tobrinetFilter6:
        return PAID_COURSES_FILTER_TWO_KEY;
    case TileType::tobrinetFilter3:
    case TileType::tobrinetFilter7:
        return PAID_COURSES_FILTER_THREE_KEY;
    case TileType::tobrinetFilter4:
    case TileType::tobrinetFilter8:
        return PAID_COURSES_FILTER_FOUR_KEY;
    // Takes in the tile types that are not filters. It also keeps the compiler from reporting a
    // newly added enumerator as unhandled, so a new filter type has to be entered by hand here
    // and, if it has a folder, in folderIdFor.
    default:
        return std::nullopt;
    }
}

RemoteText FilterKeyRemoteConfig::folderIdFor(TileType type) const
{
    switch (type) {
    case TileType::folderFilter1:
        return FOLDER_COURSES_FILTER_FOLDER_ONE_KEY;
    case TileType::folderFilter2:
        return FOLDER_COURSES_FILTER_FOLDER_TWO_KEY;
    case TileType::folderFilter3:
        return FOLDER_COURSES_FILTER_FOLDER_THREE_KEY;
    case TileType::folderFilter4:
        return FOLDER_COURSES_FILTER_FOLDER_FOUR_KEY;
    case TileType::folderFilter5:
        return FOLDER_COURSES_FILTER_FOLDER_FIVE_KEY;
    case TileType::folderFilter6:
        return FOLDER_COURSES_FILTER_FOLDER_SIX_KEY;
    case TileType::folderFilter7:
        return FOLDER_COURSES_FILTER_FOLDER_SEVEN_KEY;
    case TileType::folderFilter8:
        return FOLDER_COURSES_FILTER_FOLDER_EIGHT_KEY;
    // The tobrinet filters end here too: they have an exam id but no folder key in this section.
    default:
        return std::nullopt;
    }
}

FilterKeyRemoteConfig FilterKeyRemoteConfig::fromJson(const tk::Json& json)
{
    return readFields<FilterKeyRemoteConfig>(json, kFilterKeyRemoteConfigFields);
}

tk::Json FilterKeyRemoteConfig::toJson() const
{
    return writeFields<FilterKeyRemoteConfig>(*this, kFilterKeyRemoteConfigFields);
}
