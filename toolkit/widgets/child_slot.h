#pragma once

#include <QPointer>
#include <QWidget>

class QVBoxLayout;

namespace tk {

// A widget that shows one child filling it, sized by the child's hints.
// Replacing the child hides the old one at once and deletes it later: the
// replacement is often triggered from inside one of the old child's own event
// handlers (a tap that emits a state, a button that changes the page).
class ChildSlot : public QWidget {
public:
    explicit ChildSlot(QWidget* parent = nullptr);
    Q_DISABLE_COPY_MOVE(ChildSlot)

    // Takes ownership of `child`; null leaves the slot empty. Setting the
    // current child again changes nothing.
    void setChild(QWidget* child);
    [[nodiscard]] QWidget* child() const { return m_child; }

private:
    QVBoxLayout* m_layout;
    QPointer<QWidget> m_child;
};

} // namespace tk
