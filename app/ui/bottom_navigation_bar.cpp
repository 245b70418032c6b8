#include "app/ui/bottom_navigation_bar.h"

#include "app/ui/picture_or_icon.h"
#include "app/ui/widget_colors.h"
#include "toolkit/async/uncaught_error.h"
#include "toolkit/color/qcolor.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QToolButton>

namespace {

constexpr int kBottomBarPadding = 6;

} // namespace

BottomNavigationBar::BottomNavigationBar(Properties properties, QWidget* parent)
    : QWidget(parent), m_properties(std::move(properties)), m_selectedIndex(m_properties.selectedIndex)
{
    setObjectName(QStringLiteral("BottomNavigationBar"));
    fillBackground(this, tk::toQColor(m_properties.backgroundColor));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, kBottomBarPadding, 0, kBottomBarPadding);
    row->setSpacing(0);
    for (int index = 0; index < m_properties.items.size(); ++index) {
        const BottomNavItem& item = m_properties.items.at(index);
        auto* button = new QToolButton;
        button->setObjectName(item.label);
        button->setText(item.label);
        button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        button->setIconSize({m_properties.iconSize, m_properties.iconSize});
        button->setAutoRaise(true);
        button->setCursor(Qt::PointingHandCursor);
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
        connect(button, &QToolButton::clicked, this, [this, index] {
            tk::guarded([this, index] {
                if (m_properties.onTap)
                    m_properties.onTap(index);
            });
        });
        m_buttons.append(button);
        row->addWidget(button);
    }
    paintSelection();
}

void BottomNavigationBar::setSelectedIndex(int index)
{
    m_selectedIndex = index;
    paintSelection();
}

void BottomNavigationBar::paintSelection()
{
    for (int index = 0; index < m_buttons.size(); ++index) {
        const BottomNavItem& item = m_properties.items.at(index);
        const bool selected = index == m_selectedIndex;
        QToolButton* button = m_buttons.at(index);
        const QColor color = tk::toQColor(selected ? m_properties.selectedColor : m_properties.unselectedColor);
        button->setIcon(QIcon(pictureOrIconPixmap(AssetImage{selected ? item.activeIcon : item.icon},
                                                  m_properties.iconSize, color, button->devicePixelRatioF())));
        QFont font = button->font();
        font.setBold(selected);
        button->setFont(font);
        button->setStyleSheet(QStringLiteral("QToolButton { color: rgba(%1, %2, %3, %4); border: none; }")
                                  .arg(color.red())
                                  .arg(color.green())
                                  .arg(color.blue())
                                  .arg(color.alpha()));
    }
}
