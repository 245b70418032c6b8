#pragma once

#include "toolkit/async/completer.h"

#include <QPointer>
#include <QWidget>

#include <any>
#include <functional>

namespace tk {

class Navigator;

// One entry of a navigator's stack: a layer the navigator's size that holds
// the content it shows. Pages, dialogs and sheets are all routes; leaving the
// stack completes `popped()` with the value the route was popped with.
class Route : public QWidget {
    Q_OBJECT

public:
    ~Route() override;
    Q_DISABLE_COPY_MOVE(Route)

    [[nodiscard]] QWidget* content() const { return m_content; }
    // An opaque route hides the routes below once it has arrived.
    [[nodiscard]] virtual bool isOpaque() const = 0;
    // Whether the back action (Escape, Alt+Left, the mouse's back button)
    // may close the route. One that refuses is closed by its opener only.
    [[nodiscard]] virtual bool closesOnBack() const { return true; }
    [[nodiscard]] Navigator* navigator() const;
    [[nodiscard]] bool isCurrent() const;

    // Completes once the route has left the stack: with the value it was
    // popped with, or empty when popped without one, removed or replaced.
    [[nodiscard]] Completer<std::any>::Future popped() const { return m_popped.future(); }

    // The route `context` is shown in, or null.
    [[nodiscard]] static Route* of(const QWidget* context);

protected:
    // Takes ownership of `content`.
    explicit Route(QWidget* content);

    // Where the content sits inside the route.
    [[nodiscard]] virtual QRect contentGeometry() const = 0;
    // Puts the route over `area`, the navigator's rectangle.
    virtual void place(const QRect& area);
    // Runs the arrival or departure transition, then calls `done`. Without a
    // transition of its own a route calls it at once.
    virtual void transition(bool arriving, std::function<void()> done);
    // Called before a route that will transition in is first placed, so that
    // it is shown where its arrival starts.
    virtual void prepareArrival() {}

    void layOutContent();
    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    // A route draws no focus of its own: QWidget's handlers would repaint
    // the whole route each time the focus moves between routes.
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    friend class Navigator;

    QPointer<QWidget> m_content;
    // The widget the content focused before it was pushed, or had focused
    // when a route covered it; it takes the focus whenever the route does.
    QPointer<QWidget> m_chosenFocus;
    Completer<std::any> m_popped;
    // Set while the arrival transition runs: the routes below stay visible.
    bool m_arriving = false;
};

} // namespace tk
