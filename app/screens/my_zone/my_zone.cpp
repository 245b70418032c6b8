#include "app/screens/my_zone/my_zone.h"

#include "app/screens/courses/my_courses.h"
#include "app/screens/test_series/test_series_lists.h"
#include "app/ui/tab_layout.h"

namespace {

constexpr double kMyZoneTabBarGap = 20;

} // namespace

MyZone::MyZone(bool showPageHeader, QString title, QWidget* parent)
    : tk::Screen(parent), m_showPageHeader(showPageHeader), m_title(std::move(title))
{
    setObjectName(QStringLiteral("MyZone"));
}

QWidget* MyZone::build()
{
    // This flavor's My Zone has every section; its live-and-upcoming one
    // adds no tab.
    std::vector<TabLayout::Tab> tabs;
    tabs.push_back({QStringLiteral("Courses"), new MyCourses(false, QStringLiteral("My Courses"))});
    tabs.push_back({QStringLiteral("Tests"), new MyTestSeries});
    return new TabLayout({.title = m_title,
                          .nestedHeader = m_showPageHeader,
                          .tabs = std::move(tabs),
                          .initialIndex = 0,
                          .toolbarHeight = m_showPageHeader ? 0 : kMyZoneTabBarGap});
}
