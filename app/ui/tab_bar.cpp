#include "app/ui/tab_bar.h"

#include "app/helpers/app_colors.h"
#include "app/ui/sliding_segmented_control.h"
#include "app/ui/widget_colors.h"
#include "toolkit/color/qcolor.h"
#include "toolkit/media/theme.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QScroller>
#include <QStackedWidget>
#include <QTabBar>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <stdexcept>

namespace {

constexpr int kButtonHeight = 46;
constexpr int kButtonMarginLeft = 8;
constexpr int kButtonMarginTop = 10;
constexpr int kSegmentedSpaceAbove = 20;
constexpr int kSegmentedInset = 8;
constexpr double kNormalTabFontSize = 16;

QString cssColor(tk::Color color)
{
    return tk::toQColor(color).name();
}

// Scrolls sideways only: an upright wheel turn moves the row along, and a
// touch drag overshoots and springs back at the ends.
class SidewaysScrollArea final : public QScrollArea {
public:
    SidewaysScrollArea()
    {
        setFrameShape(QFrame::NoFrame);
        setWidgetResizable(true);
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        QScroller::grabGesture(viewport(), QScroller::TouchGesture);
    }

protected:
    void wheelEvent(QWheelEvent* event) override { QCoreApplication::sendEvent(horizontalScrollBar(), event); }
};

// Pill-shaped buttons in a row; the current page's is filled.
QWidget* buttonTabBar(QStackedWidget* pages, const QStringList& labels)
{
    auto* strip = new QWidget;
    auto* row = new QHBoxLayout(strip);
    row->setContentsMargins(kButtonMarginLeft, kButtonMarginTop, 0, 0);
    row->setSpacing(kButtonMarginLeft);
    // A radius of half the height is what the pill's 100 comes to.
    strip->setStyleSheet(
        QStringLiteral("QPushButton { background: %1; color: %2; font-weight: 600; border: 1px solid #D9D9D9;"
                       " border-radius: %5px; padding: 0 35px; }"
                       " QPushButton:checked { background: %3; color: %4; font-weight: 700; }")
            .arg(cssColor(AppColors::secondaryColor), cssColor(AppColors::onSecondaryColor),
                 cssColor(AppColors::primaryColor), cssColor(AppColors::onPrimaryColor))
            .arg(kButtonHeight / 2));
    fillBackground(strip, Qt::white);

    auto* scroll = new SidewaysScrollArea;
    scroll->setFixedHeight(kButtonMarginTop + kButtonHeight);
    scroll->setWidget(strip);

    auto* group = new QButtonGroup(strip);
    for (qsizetype index = 0; index < labels.size(); ++index) {
        auto* button = new QPushButton(labels[index]);
        button->setCheckable(true);
        button->setFixedHeight(kButtonHeight);
        button->setCursor(Qt::PointingHandCursor);
        group->addButton(button, int(index));
        row->addWidget(button);
    }
    row->addStretch();

    const auto follow = [group, scroll](int index) {
        if (QAbstractButton* button = group->button(index)) {
            button->setChecked(true);
            scroll->ensureWidgetVisible(button, 0, 0);
        }
    };
    follow(pages->currentIndex());
    QObject::connect(group, &QButtonGroup::idClicked, pages, &QStackedWidget::setCurrentIndex);
    QObject::connect(pages, &QStackedWidget::currentChanged, group, follow);
    return scroll;
}

QWidget* normalTabBar(QStackedWidget* pages, const QStringList& labels)
{
    auto* bar = new QTabBar;
    bar->setExpanding(false);
    bar->setDrawBase(false);
    bar->setUsesScrollButtons(true);
    bar->setAutoFillBackground(true);
    bar->setStyleSheet(QStringLiteral("QTabBar { background: #FFFFFF; }"
                                      " QTabBar::tab { background: #FFFFFF; color: %1;"
                                      " padding: 12px 0 12px 16px; border: none;"
                                      " border-bottom: 2px solid transparent; }"
                                      " QTabBar::tab:selected { border-bottom: 2px solid %1; }")
                           .arg(cssColor(AppColors::primaryColor)));
    // Set as a font, not in the style sheet, so that it follows the text scale.
    tk::setThemeFont(bar, kNormalTabFontSize, QFont::Medium);
    for (const QString& label : labels)
        bar->addTab(label);
    bar->setCurrentIndex(pages->currentIndex());
    QObject::connect(bar, &QTabBar::currentChanged, pages, &QStackedWidget::setCurrentIndex);
    QObject::connect(pages, &QStackedWidget::currentChanged, bar, &QTabBar::setCurrentIndex);
    return bar;
}

QWidget* segmentedTabBar(QStackedWidget* pages, const QStringList& labels)
{
    auto* band = new QWidget;
    fillBackground(band, Qt::white);
    auto* column = new QVBoxLayout(band);
    column->setContentsMargins(kSegmentedInset, kSegmentedSpaceAbove, kSegmentedInset, 0);
    auto* control = new SlidingSegmentedControl(labels);
    column->addWidget(control);
    control->setCurrentIndex(pages->currentIndex(), false);
    QObject::connect(control, &SlidingSegmentedControl::segmentChosen, pages, &QStackedWidget::setCurrentIndex);
    QObject::connect(pages, &QStackedWidget::currentChanged, control,
                     [control](int index) { control->setCurrentIndex(index); });
    return band;
}

} // namespace

QWidget* makeTabBar(TabBarStyle style, QStackedWidget* pages, const QStringList& labels)
{
    if (!pages)
        throw std::invalid_argument("makeTabBar: no pages to switch");
    switch (style) {
    case TabBarStyle::segmented:
        return segmentedTabBar(pages, labels);
    case TabBarStyle::buttons:
        return buttonTabBar(pages, labels);
    case TabBarStyle::normal:
        break;
    }
    return normalTabBar(pages, labels);
}
