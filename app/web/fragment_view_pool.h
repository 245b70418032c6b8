#pragma once

class QWebEngineView;
class QWidget;

// Fragment views kept for reuse. A Chromium view is costly to make and holds
// a renderer, so the views of fragments that left the screen wait here, each
// with its page (FragmentPage), for the next fragment: a page of questions
// shown after another costs page loads, not new views. They wait hidden in
// the window they were shown in, as moving a view to another window remakes
// its drawing resources, and go with that window. At most kMaxIdle wait;
// views of a retired web profile are dropped. UI thread only.
class FragmentViewPool final {
public:
    FragmentViewPool() = delete;

    static constexpr int kMaxIdle = 12;

    // An idle view (one waiting in `holder`'s window first), or a new one, as
    // a child of `holder`.
    [[nodiscard]] static QWebEngineView* take(QWidget* holder);
    // `view`'s page shows nothing and reports to nobody from now; the view
    // waits for the next take() or is deleted.
    static void giveBack(QWebEngineView* view);
    // Whether `view` and the widgets the engine gives it take pointer input
    // and focus.
    static void setInteractive(QWebEngineView* view, bool interactive);
    // Deletes the idle views: at a sign-out, with their profile, and at the
    // end of the run.
    static void clear();
    [[nodiscard]] static int idleCount();
};
