#pragma once

#include "app/config/flavor_config.h"
#include "app/config/lindmar_flavor_config.h"
#include "app/storage/shared_store.h"
#include "toolkit/time/animation.h"

#include <QTemporaryDir>

// What the screen benchmarks run on: the app's store in `folder`, the
// Lindmar flavor with its drawer as given, and no animations, so each frame
// shows where a change ends.
inline FlavorConfig& useLindmarBenchFlavor(const QTemporaryDir& folder)
{
    SharedStore::useFileForTesting(folder.filePath(QStringLiteral("preferences.sqlite")));
    FlavorConfig& config = buildLindmarFlavorConfig([](QList<NavDrawerItem> items) { return items; }, {});
    tk::setAnimationsEnabled(false);
    return config;
}
