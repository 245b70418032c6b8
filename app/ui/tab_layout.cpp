#include "app/ui/tab_layout.h"

#include "app/config/flavor_config.h"
#include "app/config/style/material_icon.h"
#include "app/helpers/style_helper.h"
#include "app/screens/custom_scaffold.h"
#include "app/ui/marquee_text.h"
#include "app/ui/material_icon_view.h"
#include "app/ui/pop_on_tap.h"
#include "app/ui/tab_bar.h"
#include "app/ui/tab_pages.h"
#include "app/ui/text_style_apply.h"
#include "app/ui/widget_colors.h"
#include "toolkit/color/qcolor.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <algorithm>
#include <stdexcept>

namespace {

const QColor kBarColor = Qt::white;
constexpr tk::Color kTabIconColor{0xFF000000};

// The nested header's row.
constexpr int kHeaderRowHeight = 60;
constexpr int kTabLeadingWidth = 38;
constexpr double kBackIconSize = 24;
// The back arrow's insets, 15 left and 7 right, leave less than the icon
// in the leading area; the icon stays whole, centred in what they leave.
constexpr int kBackIconLeft = 15 + (kTabLeadingWidth - 15 - 7 - int(kBackIconSize)) / 2;
constexpr MaterialIcon kTabArrowBack{0xE5C4};
constexpr int kMarqueeHeight = 40;
constexpr int kTitleInsetX = 20;
constexpr int kTitleInsetY = 5;

void deletePages(const std::vector<TabLayout::Tab>& tabs)
{
    for (const TabLayout::Tab& tab : tabs)
        delete tab.page;
}

QStringList labelsOf(const std::vector<TabLayout::Tab>& tabs)
{
    QStringList labels;
    for (const TabLayout::Tab& tab : tabs)
        labels.append(tab.label);
    return labels;
}

// A flavor's tab-layout configuration may choose the style; this build's
// names none, so the caller's choice stands.
TabBarStyle tabBarStyle(bool buttonTabs)
{
    return buttonTabs ? TabBarStyle::buttons : TabBarStyle::normal;
}

// The header's back arrow: closes the page it is on.
class HeaderBackButton final : public PopOnTap {
public:
    HeaderBackButton()
    {
        setFixedWidth(kTabLeadingWidth);
        setToolTip(QStringLiteral("Back"));
        const tk::Color color = FlavorConfig::instance().defaultAppBarIconColor.value_or(kTabIconColor);
        auto* layout = new QHBoxLayout(this);
        layout->setContentsMargins(kBackIconLeft, 0, 0, 0);
        layout->addWidget(new MaterialIconView(kTabArrowBack, kBackIconSize, tk::toQColor(color)), 0,
                          Qt::AlignLeft | Qt::AlignVCenter);
    }
};

// The column of a new white widget, its parentWidget(), edge to edge.
QVBoxLayout* whiteColumn()
{
    auto* widget = new QWidget;
    fillBackground(widget, kBarColor);
    auto* column = new QVBoxLayout(widget);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    return column;
}

} // namespace

TabLayout::TabLayout(Properties properties, QWidget* parent)
    : tk::Screen(parent),
      m_title(std::move(properties.title)),
      m_nestedHeader(properties.nestedHeader),
      m_labels(labelsOf(properties.tabs)),
      m_toolbarHeight(properties.toolbarHeight),
      m_marqueeTitle(properties.marqueeTitle),
      m_buttonTabs(properties.buttonTabs)
{
    const auto& tabs = properties.tabs;
    const int count = int(tabs.size());
    const bool indexFits =
        count == 0 ? properties.initialIndex == 0 : properties.initialIndex >= 0 && properties.initialIndex < count;
    const bool pagesGiven = std::ranges::all_of(tabs, [](const Tab& tab) { return tab.page != nullptr; });
    if (!indexFits || !pagesGiven) {
        deletePages(tabs);
        throw std::invalid_argument(indexFits ? "TabLayout: a tab has no page" : "TabLayout: no such initial tab");
    }
    m_unplacedPages = std::make_unique<TabPages>();
    m_pages = m_unplacedPages.get();
    for (const Tab& tab : tabs)
        m_pages->addWidget(tab.page);
    m_pages->setCurrentIndex(properties.initialIndex);
}

// Out of line: the guarded pointer needs the complete TabPages.
TabPages* TabLayout::tabController() const
{
    return m_pages;
}

TabLayout::~TabLayout() = default;

QWidget* TabLayout::build()
{
    QWidget* page = m_nestedHeader ? nestedPage() : plainPage();
    (void)m_unplacedPages.release();
    return page;
}

QWidget* TabLayout::tabBar()
{
    return makeTabBar(tabBarStyle(m_buttonTabs), m_pages, m_labels);
}

QWidget* TabLayout::plainPage()
{
    QVBoxLayout* appBar = whiteColumn();
    appBar->addSpacing(int(m_toolbarHeight));
    appBar->addWidget(tabBar());
    QVBoxLayout* column = whiteColumn();
    column->addWidget(appBar->parentWidget());
    column->addWidget(m_pages, 1);
    return column->parentWidget();
}

QWidget* TabLayout::header()
{
    auto* row = new QWidget;
    row->setFixedHeight(kHeaderRowHeight);
    auto* rowLayout = new QHBoxLayout(row);
    rowLayout->setContentsMargins(0, 0, 0, 0);
    rowLayout->setSpacing(0);
    rowLayout->addWidget(new HeaderBackButton);
    if (m_title && m_marqueeTitle) {
        auto* marquee = new MarqueeText(*m_title, StyleHelper::mainHeadingStyle());
        marquee->setFixedHeight(kMarqueeHeight);
        rowLayout->addWidget(marquee, 1, Qt::AlignVCenter);
    } else if (m_title) {
        auto* title = new QLabel(*m_title);
        applyTextStyle(title, StyleHelper::mainHeadingStyle());
        title->setContentsMargins(kTitleInsetX, kTitleInsetY, kTitleInsetX, kTitleInsetY);
        title->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        rowLayout->addWidget(title, 1);
    } else {
        rowLayout->addStretch(1);
    }
    QVBoxLayout* column = whiteColumn();
    column->addWidget(row);
    column->addWidget(tabBar());
    return column->parentWidget();
}

QWidget* TabLayout::nestedPage()
{
    QVBoxLayout* column = whiteColumn();
    column->addWidget(header());
    column->addWidget(m_pages, 1);
    return new CustomScaffold({.body = column->parentWidget(), .showAppBar = false, .safeArea = true});
}
