#include "platform/player/video_controller_factory.h"

#include "toolkit/engine/library_loader.h"

#include <QLibrary>

#include <stdexcept>

namespace player {
namespace {

VideoControllerFactory& installedFactory()
{
    static VideoControllerFactory factory;
    return factory;
}

VideoControllerEntry moduleEntry()
{
    static VideoControllerEntry entry = nullptr;
    if (entry)
        return entry;
    QStringList errors;
    QLibrary* const library = tk::loadAppLibrary(QStringLiteral("VideoPlayer"), errors);
    entry = library ? reinterpret_cast<VideoControllerEntry>(library->resolve(kVideoControllerEntrySymbol)) : nullptr;
    if (!entry)
        throw std::runtime_error("The video player could not be loaded: " +
                                 (library ? library->errorString() : errors.join(QLatin1Char('\n'))).toStdString());
    return entry;
}

} // namespace

std::unique_ptr<VideoController> makeVideoController(const VideoSource& source)
{
    if (const VideoControllerFactory& factory = installedFactory())
        return factory(source);
    return std::unique_ptr<VideoController>(moduleEntry()(source));
}

void setVideoControllerFactory(VideoControllerFactory factory)
{
    installedFactory() = std::move(factory);
}

} // namespace player
