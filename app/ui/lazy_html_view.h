#pragma once

#include "app/ui/test_html_widget_selector.h"

#include <QWidget>

class QVBoxLayout;

// A question's HTML that is made only when its place is first painted,
// that is when it comes into view in the list around it: until then it
// stands at a placeholder height. Long answer lists so make only the
// renderers the student scrolls to.
class LazyHtmlView final : public QWidget {
    Q_OBJECT

public:
    static constexpr int kPlaceholderHeight = 60;

    explicit LazyHtmlView(TestHtmlWidgetSelector::Properties properties, QWidget* parent = nullptr);
    Q_DISABLE_COPY_MOVE(LazyHtmlView)

    // Null until made.
    [[nodiscard]] TestHtmlWidgetSelector* selector() const { return m_selector; }
    // Makes the renderer now, if not made yet.
    void make();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    TestHtmlWidgetSelector::Properties m_properties;
    QVBoxLayout* m_layout;
    TestHtmlWidgetSelector* m_selector = nullptr;
    bool m_scheduled = false;
};
