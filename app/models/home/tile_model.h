#pragma once

#include "app/config/records/tile_type.h"
#include "app/config/screen_request.h"
#include "toolkit/color/color.h"
#include "toolkit/json/json_fwd.h"

#include <QList>
#include <QString>

#include <optional>

struct FilterKeyRemoteConfig;

// One tile of the home grid: what it opens (its kind and, for filter and web
// tiles, the ids or link the opened screen needs), its caption and its look.
// Remote tiles are read from the per-user app settings; built-in tiles are
// made by the flavor's tile table, which alone gives them a screen.
struct TileModel final {
    QString title;
    TileType type = TileType::mainPrimary;
    // Fill with `gradients` rather than `backgroundColor`.
    bool isGradient = false;
    std::optional<tk::Color> backgroundColor;
    // Sent by the server and written back; tiles are not ordered by it.
    std::optional<qint64> position;
    // First to last; an empty list is kept apart from none.
    std::optional<QList<tk::Color>> gradients;
    // The screen a built-in tile opens; remote tiles have none.
    std::optional<ScreenRequest> screen;
    // An image URL for remote tiles.
    std::optional<QString> iconPath;
    // Written back; no tile design reads it.
    std::optional<double> backgroundRadius;
    // Degrees.
    std::optional<double> gradientAngle;
    // Tint of the icon.
    std::optional<tk::Color> imageColor;
    // Border colour and width.
    std::optional<tk::Color> strokeColor;
    std::optional<double> strokeRadius;
    // Size and colour of the title.
    std::optional<double> fontSize;
    std::optional<tk::Color> textColor;
    // Opened by a web-view tile.
    std::optional<QString> link;
    // Used by the course-filter tiles.
    std::optional<QString> examId;
    std::optional<QString> folderId;
    // Read from the remote app settings rather than built in.
    bool remote = false;

    // A tile record that is not remote. An absent, null or unknown "type"
    // gives `mainPrimary`; colours that do not read are none (white inside a
    // start and end colour pair). Throws tk::FormatError, naming the key, when
    // "type", "title", "icon_path", "image", "link", "exam_id", "folder_id" or
    // a gradient end colour is not a text, "is_gradient" not a boolean,
    // "position" not an integer, "gradients" not a list of integers, or a size
    // a text that is not a decimal number.
    [[nodiscard]] static TileModel fromJson(const tk::Json& map);
    // A tile of the remote app settings: fromJson, marked remote, with a
    // missing exam or folder id of a course-filter tile taken from the remote
    // configuration's filter keys (`filterKeys`, null while no configuration
    // is loaded). An id the record has, even an empty one, is kept.
    [[nodiscard]] static TileModel fromRemote(const tk::Json& map, const FilterKeyRemoteConfig* filterKeys);
    // The eighteen keys from "title" to "remote" (no screen); "type" as its
    // wire text, colours as 32-bit ARGB integers, empty members as null.
    [[nodiscard]] tk::Json toJson() const;
    // The kind, origin, position, fill, icon, link and ids on one line, for
    // the debug log.
    [[nodiscard]] QString toString() const;

    friend bool operator==(const TileModel&, const TileModel&) = default;
};
