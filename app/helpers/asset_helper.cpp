/*
 * Turns the header's two picture lists into working getters. Two functions build the paths, one
 * from the flavor's alias and one from a fixed folder, and a macro wraps either of them in a
 * function that keeps its picture in a local static. A path is therefore built at the first call
 * of its getter, not at program start, which lets the flavor config be set up first.
 */
#include "app/helpers/asset_helper.h"

#include "app/config/flavor_config.h"

#include <stdexcept>

namespace AssetHelper {

// With the alias "demo" and the file name "feed.png" the path is
// "assets/images/flavors/demo/feed.png". Calling this directly reads the alias afresh each time;
// only the generated getters keep their result.
AssetImage flavorImage(const QString& fileName)
{
    const std::optional<QString>& alias = FlavorConfig::instance().alias;
    // Throwing here also protects the getters: a static whose initializer throws stays
    // uninitialized, so the next call tries again and succeeds once the alias is set.
    if (!alias)
        throw std::logic_error("AssetHelper: the flavor has no alias to name its picture folder");
    return {QStringLiteral("assets/images/flavors/") + *alias + u'/' + fileName};
}

// Needs no flavor config, so common pictures can be asked for before the flavor entry has run.
AssetImage commonImage(const QString& fileName)
{
    return {QStringLiteral("assets/images/") + fileName};
}

// Defines one getter, with folder being the function that builds the path. The language makes the
// static's first initialization thread-safe, and the returned reference stays valid until the
// program's statics are destroyed. fileName has to be a string literal, because QStringLiteral
// builds its data at compile time.
#define ASSET_HELPER_DEFINE_IMAGE(folder, getter, fileName)                                                            \
    const AssetImage& getter()                                                                                         \
    {                                                                                                                  \
        static const AssetImage image = folder(QStringLiteral(fileName));                                              \
        return image;                                                                                                  \
    }
// The lists call their X with two arguments, getter and file name, so this wrapper and the next
// one fix the third, the folder function.
#define ASSET_HELPER_DEFINE_FLAVOR_IMAGE(getter, fileName) ASSET_HELPER_DEFINE_IMAGE(flavorImage, getter, fileName)
#define ASSET_HELPER_DEFINE_COMMON_IMAGE(getter, fileName) ASSET_HELPER_DEFINE_IMAGE(commonImage, getter, fileName)

// Each entry becomes a full function here: X(feed, "feed.png") defines feed(), which returns
// flavorImage("feed.png") from its static. Moving an entry from one list to the other changes the
// folder its file is looked up in, while callers stay the same.
ASSET_HELPER_FLAVOR_IMAGES(ASSET_HELPER_DEFINE_FLAVOR_IMAGE)
ASSET_HELPER_COMMON_IMAGES(ASSET_HELPER_DEFINE_COMMON_IMAGE)

} // namespace AssetHelper
