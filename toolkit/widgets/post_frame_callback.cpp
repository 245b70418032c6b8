#include "toolkit/widgets/post_frame_callback.h"

#include "toolkit/async/uncaught_error.h"

#include <QEvent>
#include <QWidget>

#include <utility>
#include <vector>

namespace tk {
namespace {

// Watches one window for its next paint, then runs what waits for it on the
// following turn of the event loop, once the frame is out.
class FrameWatcher final : public QObject {
public:
    explicit FrameWatcher(QWidget* window) : QObject(window) { window->installEventFilter(this); }
    Q_DISABLE_COPY_MOVE(FrameWatcher)

    [[nodiscard]] static FrameWatcher& of(QWidget* window)
    {
        if (auto* watcher = window->findChild<FrameWatcher*>(QString(), Qt::FindDirectChildrenOnly))
            return *watcher;
        return *new FrameWatcher(window);
    }

    void add(std::function<void()> callback) { m_callbacks.push_back(std::move(callback)); }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == parent() && event->type() == QEvent::Paint && !m_scheduled) {
            m_scheduled = true;
            QMetaObject::invokeMethod(
                this, [this] { runAndGo(); }, Qt::QueuedConnection);
        }
        return false;
    }

private:
    void runAndGo()
    {
        // Callbacks added from now on wait for the next frame, with a watcher
        // of their own.
        const auto callbacks = std::exchange(m_callbacks, {});
        setParent(nullptr);
        deleteLater();
        for (const auto& callback : callbacks)
            guarded(callback);
    }

    std::vector<std::function<void()>> m_callbacks;
    bool m_scheduled = false;
};

} // namespace

void addPostFrameCallback(QWidget* context, std::function<void()> callback)
{
    QWidget* window = context->window();
    FrameWatcher::of(window).add(std::move(callback));
    // Ask for a frame, in case nothing else would paint.
    window->update();
}

} // namespace tk
