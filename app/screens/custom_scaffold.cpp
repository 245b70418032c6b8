#include "app/screens/custom_scaffold.h"

#include "app/config/screen_factories.h"
#include "app/helpers/asset_helper_widgets.h"
#include "app/ui/layout_size.h"
#include "app/ui/widget_colors.h"
#include "toolkit/color/qcolor.h"
#include "toolkit/navigation/will_pop_scope.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>

#include <algorithm>
#include <stdexcept>

namespace {

// Between a floating button and the page's edges.
constexpr int kFloatingActionButtonMargin = 16;
// The drawer's width, and the strip of page it leaves visible on a narrow
// window.
constexpr int kDrawerWidth = 304;
constexpr int kDrawerEdgeVisible = 56;
const QColor kDrawerScrimColor(0, 0, 0, 138);

// Dims the page under an open drawer; a tap on it closes the drawer.
class DrawerScrim final : public QWidget {
public:
    explicit DrawerScrim(CustomScaffold* scaffold) : QWidget(scaffold), m_scaffold(scaffold) {}

protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), kDrawerScrimColor); }
    void mousePressEvent(QMouseEvent* event) override { event->accept(); }
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        event->accept();
        m_scaffold->closeDrawer();
    }

private:
    CustomScaffold* m_scaffold;
};

QCoro::Task<bool> allowScaffoldPop(bool allowed)
{
    co_return allowed;
}

} // namespace

CustomScaffold::CustomScaffold(Properties properties, QWidget* parent)
    : QWidget(parent),
      m_floatingActionButton(properties.floatingActionButton),
      m_floatingActionButtonLocation(properties.floatingActionButtonLocation)
{
    if (!properties.body) {
        delete properties.floatingActionButton;
        delete properties.appBar;
        delete properties.bottomNavigationBar;
        throw std::invalid_argument("CustomScaffold: no body");
    }
    fillBackground(this, tk::toQColor(properties.backgroundColor));

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    if (!properties.showAppBar) {
        delete properties.appBar;
    } else if (properties.appBar) {
        column->addWidget(properties.appBar);
    } else if (properties.showAppBar) {
        std::function<void()> openDrawer;
        if (properties.showDrawer)
            openDrawer = [this] { this->openDrawer(); };
        m_appBar = AssetHelper::commonAppBar(
            {.leading = nullptr, .titleText = properties.title, .openDrawer = std::move(openDrawer)});
        column->addWidget(m_appBar);
    }
    column->addWidget(properties.body, 1);
    if (properties.bottomNavigationBar)
        column->addWidget(properties.bottomNavigationBar);

    if (properties.showAppBar && properties.showDrawer) {
        m_drawerScrim = new DrawerScrim(this);
        m_drawerScrim->hide();
        m_drawer = ScreenFactories::shared().make({.id = ScreenId::NavDrawer, .arguments = {}});
        m_drawer->setParent(this);
        fillBackground(m_drawer, Qt::white);
        m_drawer->hide();
        // A back action closes an open drawer before it may close the page.
        new tk::WillPopScope(this, [this] {
            const bool open = isDrawerOpen();
            if (open)
                closeDrawer();
            return allowScaffoldPop(!open);
        });
    }

    if (m_floatingActionButton) {
        m_floatingActionButton->setParent(this);
        m_floatingActionButton->raise();
        m_floatingActionButton->show();
    }
}

bool CustomScaffold::isDrawerOpen() const
{
    return m_drawer && m_drawer->isVisibleTo(this);
}

void CustomScaffold::openDrawer()
{
    if (!m_drawer)
        return;
    placeDrawer();
    m_drawerScrim->show();
    m_drawerScrim->raise();
    m_drawer->show();
    m_drawer->raise();
    m_drawer->setFocus(Qt::PopupFocusReason);
}

void CustomScaffold::closeDrawer()
{
    if (!isDrawerOpen())
        return;
    m_drawer->hide();
    m_drawerScrim->hide();
}

void CustomScaffold::keyPressEvent(QKeyEvent* event)
{
    // On the navigator's only page the back action has nothing to pop, so
    // Escape reaches the page.
    if (isDrawerOpen() && event->key() == Qt::Key_Escape) {
        closeDrawer();
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

void CustomScaffold::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    placeFloatingActionButton();
    placeDrawer();
}

void CustomScaffold::placeDrawer()
{
    if (!m_drawer)
        return;
    m_drawerScrim->setGeometry(rect());
    m_drawer->setGeometry(0, 0, std::min(kDrawerWidth, std::max(0, width() - kDrawerEdgeVisible)), height());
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
