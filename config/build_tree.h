#pragma once

#include <QString>

// Where the source tree and the build folder of this build are, for the tests,
// the benchmarks and the local platform's default fixtures. Only this
// library's one source knows the two folders, so a build of the same sources
// in another folder finds everything else in the compiler cache.
namespace build_tree {

// The source tree's root, or a path under it (`relative` taken as is).
[[nodiscard]] QString sourcePath(const QString& relative = {});
// The build folder's root, or a path under it; executables are under `bin/`.
[[nodiscard]] QString buildPath(const QString& relative = {});

} // namespace build_tree
