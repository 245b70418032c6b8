#include "config/build_tree.h"

namespace {

QString underBuildTreeRoot(const QString& root, const QString& relative)
{
    return relative.isEmpty() ? root : root + QLatin1Char('/') + relative;
}

} // namespace

QString build_tree::sourcePath(const QString& relative)
{
    return underBuildTreeRoot(QStringLiteral(LINDMAR_SOURCE_ROOT), relative);
}

QString build_tree::buildPath(const QString& relative)
{
    return underBuildTreeRoot(QStringLiteral(LINDMAR_BUILD_ROOT), relative);
}
