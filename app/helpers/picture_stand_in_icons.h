#pragma once

#include "app/config/style/material_icon.h"
#include "app/helpers/asset_image.h"

#include <optional>
#include <variant>

// The institute's own pictures for the bottom bar, the home tiles, the
// drawer and the icons of list rows and cards are not part of this build. Each such picture has a Material icon
// chosen for what its item opens, drawn in its place.

// The icon drawn for the picture of file name `fileName` ("bottom_nav_home.png",
// "drawer_setting.png", a tile's "notes.png"), whatever its folder; none for a
// picture that has no stand-in.
[[nodiscard]] std::optional<MaterialIcon> pictureStandInIcon(const QString& fileName);

// What a picture slot shows: the picture when the build has it, else its
// stand-in icon; none when neither exists.
using PictureOrIcon = std::variant<AssetImage, MaterialIcon>;
[[nodiscard]] std::optional<PictureOrIcon> resolvePicture(const AssetImage& picture);
