/*
 * Builds a plain window whose layout holds a provider scope around a navigator, with transitions
 * off from before it is shown until after it is deleted.
 */
#include "tests/toolkit/runtime/app_window.h"

#include "toolkit/navigation/navigator.h"
#include "toolkit/provider/provider_scope.h"
#include "toolkit/time/animation.h"

#include <QVBoxLayout>

namespace ts {

AppWindow::AppWindow(QSize size)
    : m_window(std::make_unique<QWidget>()), m_scope(new tk::ProviderScope), m_navigator(new tk::Navigator)
{
    tk::setAnimationsEnabled(false);
    auto* layout = new QVBoxLayout(m_window.get());
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_scope);
    m_scope->setChild(m_navigator);
    m_window->resize(size);
    m_window->show();
}

AppWindow::~AppWindow()
{
    // Deleted here rather than by the member's own destruction, so the window goes while
    // animations are still off.
    m_window.reset();
    tk::setAnimationsEnabled(true);
}

} // namespace ts
