#include "app/screens/custom_scaffold.h"

#include "app/helpers/asset_helper_widgets.h"
#include "app/ui/layout_size.h"
#include "app/ui/widget_colors.h"
#include "toolkit/color/qcolor.h"

#include <QVBoxLayout>

#include <stdexcept>

namespace {

// Between a floating button and the page's edges.
constexpr int kFloatingActionButtonMargin = 16;

} // namespace

CustomScaffold::CustomScaffold(Properties properties, QWidget* parent)
    : QWidget(parent),
      m_floatingActionButton(properties.floatingActionButton),
      m_floatingActionButtonLocation(properties.floatingActionButtonLocation)
{
    if (!properties.body) {
        delete properties.floatingActionButton;
        throw std::invalid_argument("CustomScaffold: no body");
    }
    fillBackground(this, tk::toQColor(properties.backgroundColor));

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    if (properties.showAppBar) {
        m_appBar = AssetHelper::commonAppBar({.leading = nullptr, .titleText = properties.title});
        column->addWidget(m_appBar);
    }
    column->addWidget(properties.body, 1);

    if (m_floatingActionButton) {
        m_floatingActionButton->setParent(this);
        m_floatingActionButton->raise();
        m_floatingActionButton->show();
    }
}

void CustomScaffold::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    placeFloatingActionButton();
}

void CustomScaffold::placeFloatingActionButton()
{
    if (!m_floatingActionButton)
        return;
    const QSize size = layoutSizeOf(*m_floatingActionButton);
    m_floatingActionButton->resize(size);
    switch (m_floatingActionButtonLocation) {
    case FloatingActionButtonLocation::endFloat:
        m_floatingActionButton->move(width() - kFloatingActionButtonMargin - size.width(),
                                     height() - kFloatingActionButtonMargin - size.height());
        break;
    case FloatingActionButtonLocation::centerDocked:
        // Without a bottom bar to dock on, the button rests on the bottom edge.
        m_floatingActionButton->move((width() - size.width()) / 2, height() - size.height());
        break;
    }
}
