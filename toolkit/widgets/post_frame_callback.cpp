#include "toolkit/widgets/post_frame_callback.h"

#include "toolkit/async/uncaught_error.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <QWidget>

#include <utility>
#include <vector>

namespace tk {
namespace {

// Watches every paint of the application while callbacks wait: a frame of a
// window is any widget of it being painted. Watching the window widget alone
// would miss frames when opaque pages cover it whole, and a context made
// before it is put in its window (a root screen) names its window only once
// it is there, so the window is looked up at paint time.
class FrameWatcher final : public QObject {
public:
    // Lives as long as the process.
    [[nodiscard]] static FrameWatcher& instance()
    {
        static auto* watcher = new FrameWatcher;
        return *watcher;
    }

    void add(QWidget* context, std::function<void()> callback)
    {
        if (m_waiting.empty())
            QCoreApplication::instance()->installEventFilter(this);
        m_waiting.push_back({context, std::move(callback)});
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Paint || !watched->isWidgetType())
            return false;
        const QWidget* window = static_cast<QWidget*>(watched)->window();
        std::vector<Waiting> due;
        std::erase_if(m_waiting, [&](Waiting& waiting) {
            if (!waiting.context)
                return true;
            if (waiting.context->window() != window)
                return false;
            due.push_back(std::move(waiting));
            return true;
        });
        if (m_waiting.empty())
            QCoreApplication::instance()->removeEventFilter(this);
        // On the next turn of the event loop, once the frame is out; in the
        // order they were added. Callbacks added from now on wait for the
        // next frame.
        if (!due.empty()) {
            QMetaObject::invokeMethod(
                this,
                [due = std::move(due)] {
                    for (const Waiting& waiting : due) {
                        if (waiting.context)
                            guarded(waiting.callback);
                    }
                },
                Qt::QueuedConnection);
        }
        return false;
    }

private:
    struct Waiting {
        QPointer<QWidget> context;
        std::function<void()> callback;
    };

    FrameWatcher() = default;

    std::vector<Waiting> m_waiting;
};

} // namespace

void addPostFrameCallback(QWidget* context, std::function<void()> callback)
{
    FrameWatcher::instance().add(context, std::move(callback));
    // Ask for a frame, in case nothing else would paint.
    context->window()->update();
}

} // namespace tk
