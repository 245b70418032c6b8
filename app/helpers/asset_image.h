#pragma once

#include <QString>

// A picture among the app's compiled-in assets, named by its asset path.
struct AssetImage final {
    // E.g. "assets/images/done.png".
    QString assetName;

    // Where the resource system serves the picture: the asset path under ":/".
    [[nodiscard]] QString resourcePath() const { return QStringLiteral(":/") + assetName; }

    friend bool operator==(const AssetImage&, const AssetImage&) = default;
};
