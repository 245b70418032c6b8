#include "platform/player/video_controller.h"

#include "toolkit/async/completer.h"
#include "toolkit/async/detach.h"

#include <stdexcept>

namespace player {

QCoro::Task<> VideoController::initialize()
{
    if (!m_initializeStarted && !m_value.isInitialized) {
        m_initializeStarted = true;
        startInitialize();
    }
    if (m_value.isInitialized)
        co_return;
    if (m_value.hasError())
        throw std::runtime_error(m_value.errorDescription.toStdString());
    tk::Completer<> opened;
    const tk::Subscription subscription = addListener([opened](const VideoPlayerValue& value) mutable {
        if (value.isInitialized)
            opened.complete();
        else if (value.hasError())
            opened.completeError(std::make_exception_ptr(std::runtime_error(value.errorDescription.toStdString())));
    });
    co_await opened.future();
}

void VideoController::initializeAndPlay()
{
    tk::detach([](VideoController& self) -> QCoro::Task<> {
        try {
            co_await self.initialize();
        } catch (const std::runtime_error&) {
            co_return;
        }
        self.play();
    }(*this));
}

void VideoController::setValue(const VideoPlayerValue& value)
{
    if (value == m_value)
        return;
    m_value = value;
    // A listener may destroy this controller; nothing follows the call.
    m_listeners.notify(m_value);
}

} // namespace player
