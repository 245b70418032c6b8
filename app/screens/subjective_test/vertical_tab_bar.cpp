#include "app/screens/subjective_test/vertical_tab_bar.h"

#include "app/helpers/app_colors.h"
#include "toolkit/async/uncaught_error.h"
#include "toolkit/color/qcolor.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>

#include <algorithm>

namespace {

const QString kTabTitles[] = {QStringLiteral("Download Assignment"), QStringLiteral("Upload Assignment"),
                              QStringLiteral("View Result")};

QString tabStyle(bool selected)
{
    const tk::Color fill = selected ? AppColors::primaryColor : AppColors::secondaryColor;
    const tk::Color label = selected ? AppColors::onPrimaryColor : AppColors::primaryColor;
    return QStringLiteral("QPushButton { background: %1; color: %2; border: 1px solid %3; border-radius: 12px; "
                          "padding: 8px 18px; font-size: 14px; font-weight: 600; }")
        .arg(tk::toQColor(fill).name(), tk::toQColor(label).name(), tk::toQColor(AppColors::primaryColor).name());
}

} // namespace

VerticalTabBar::VerticalTabBar(ObservableValue<int>& selection, QWidget* parent)
    : QWidget(parent), m_selection(selection), m_selectedIndex(selection.value())
{
    auto* row = new QWidget;
    auto* tabs = new QHBoxLayout(row);
    tabs->setContentsMargins(0, 0, 0, 0);
    tabs->setSpacing(10);
    for (int index = 0; index < int(std::size(kTabTitles)); ++index) {
        auto* tab = new QPushButton(kTabTitles[index]);
        tab->setCursor(Qt::PointingHandCursor);
        connect(tab, &QPushButton::clicked, this, [this, index] { tk::guarded([&] { select(index); }); });
        tabs->addWidget(tab);
        m_tabs.append(tab);
    }
    tabs->addStretch();
    auto* scroll = new QScrollArea;
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    scroll->setWidget(row);
    // The tabs' height as their style draws them, and room for the bar that
    // scrolls them on a narrow window.
    paintTabs();
    int tallest = 0;
    for (QPushButton* tab : std::as_const(m_tabs)) {
        tab->ensurePolished();
        tallest = std::max(tallest, tab->sizeHint().height());
    }
    scroll->setFixedHeight(tallest + scroll->horizontalScrollBar()->sizeHint().height());
    scroll->setStyleSheet(QStringLiteral("QScrollArea, QScrollArea > QWidget > QWidget { background: transparent; }"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(scroll);
}

void VerticalTabBar::select(int index)
{
    m_selectedIndex = index;
    m_selection.set(index);
    paintTabs();
}

void VerticalTabBar::paintTabs()
{
    for (int index = 0; index < m_tabs.size(); ++index)
        m_tabs[index]->setStyleSheet(tabStyle(index == m_selectedIndex));
}
