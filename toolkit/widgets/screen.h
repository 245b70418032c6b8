#pragma once

#include "toolkit/widgets/child_slot.h"

#include <functional>

namespace tk {

// A screen: its constructor is the set-up, its destructor the tear-down, and
// build() makes the page. The page is built when the screen is first shown,
// by then placed in the tree so lookups from it find its providers, and again
// only on setState(). State repaints happen below it, in BlocBuilders, and
// never build the page again; resizing only lays it out anew. A build that
// throws is reported and replaced by the app's error widget (error_widget.h).
class Screen : public ChildSlot {
public:
    explicit Screen(QWidget* parent = nullptr);
    Q_DISABLE_COPY_MOVE(Screen)

protected:
    [[nodiscard]] virtual QWidget* build() = 0;

    // Applies `change` to the screen's own state, then builds the page again
    // if it was built already.
    void setState(const std::function<void()>& change = {});

    bool event(QEvent* event) override;

private:
    void buildPage();

    bool m_built = false;
};

} // namespace tk
