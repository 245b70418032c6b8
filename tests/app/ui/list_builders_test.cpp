#include "app/ui/custom_list_builder.h"
#include "app/ui/paginated_custom_list_builder.h"

#include "app/helpers/ui_helper_layout.h"
#include "tests/support/widget_lookup.h"

#include <QScrollBar>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <vector>

namespace {

constexpr int kRowHeight = 50;
constexpr QSize kListWindow{300, 300};

QWidget* row(int index)
{
    auto* widget = new QWidget;
    widget->setObjectName(QString::number(index));
    widget->setFixedSize(kRowHeight, kRowHeight);
    return widget;
}

// A shown window of kListWindow holding `list`.
class ListWindow {
public:
    explicit ListWindow(QWidget* list)
    {
        auto* layout = new QVBoxLayout(&m_window);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(list);
        m_window.resize(kListWindow);
        m_window.show();
    }

private:
    QWidget m_window;
};

TEST(CustomListBuilder, AnEmptyListShowsNothing)
{
    auto* list = new CustomListBuilder(std::vector<int>{}, row);
    ListWindow window(list);
    EXPECT_EQ(list->builtCount(), 0);
}

TEST(CustomListBuilder, RowsAreMadeAsTheyComeNearTheView)
{
    auto* list = new CustomListBuilder(std::vector<int>(1000), row);
    ListWindow window(list);
    // Up to the cache extent past the end of the view; made before it was
    // placed, the list may have measured a taller default view.
    const qsizetype nearView = (kListWindow.height() + LazyList::kCacheExtent) / kRowHeight;
    EXPECT_GE(list->builtCount(), nearView);
    EXPECT_LT(list->builtCount(), 2 * nearView);

    QScrollBar* bar = list->verticalScrollBar();
    const qsizetype before = list->builtCount();
    bar->setValue(bar->maximum());
    const qsizetype pastEnd = (bar->value() + kListWindow.height() + LazyList::kCacheExtent) / kRowHeight;
    EXPECT_GT(list->builtCount(), before);
    EXPECT_EQ(list->builtCount(), pastEnd);
}

TEST(CustomListBuilder, AShrinkWrappedListMakesEveryRowAndAsksForTheirSize)
{
    for (const Axis direction : {Axis::Vertical, Axis::Horizontal}) {
        auto* list =
            new CustomListBuilder(std::vector<int>(20), row, {.shrinkWrap = true, .scrollDirection = direction});
        EXPECT_EQ(list->builtCount(), 20);
        const QSize hint = list->sizeHint();
        EXPECT_EQ(direction == Axis::Vertical ? hint.height() : hint.width(), 20 * kRowHeight);
        delete list;
    }
}

TEST(CustomListBuilder, AHorizontalListRunsSideways)
{
    auto* list = new CustomListBuilder(std::vector<int>(3), row, {.scrollDirection = Axis::Horizontal});
    ListWindow window(list);
    const auto* first = list->findChild<QWidget*>(QStringLiteral("0"));
    const auto* second = list->findChild<QWidget*>(QStringLiteral("1"));
    EXPECT_EQ(second->pos(), first->pos() + QPoint(kRowHeight, 0));
}

TEST(PaginatedCustomListBuilder, TheCallersControllerFollowsTheListAndMovesIt)
{
    QScrollBar controller;
    auto* paged = new PaginatedCustomListBuilder({.itemBuilder = row, .controller = &controller, .itemCount = 100});
    ListWindow window(paged);
    EXPECT_EQ(paged->list()->y(), 10);
    EXPECT_FALSE(UIHelper::isLastItem(&controller));

    QScrollBar* own = paged->list()->verticalScrollBar();
    own->setValue(own->maximum());
    EXPECT_EQ(controller.maximum(), own->maximum());
    EXPECT_TRUE(UIHelper::isLastItem(&controller));

    controller.setValue(0);
    EXPECT_EQ(own->value(), 0);
}

TEST(PaginatedCustomListBuilder, WrongArgumentsAreRefused)
{
    QScrollBar controller;
    EXPECT_THROW(PaginatedCustomListBuilder({.itemBuilder = row, .controller = nullptr, .itemCount = 1}),
                 std::invalid_argument);
    EXPECT_THROW(PaginatedCustomListBuilder({.itemBuilder = {}, .controller = &controller, .itemCount = 1}),
                 std::invalid_argument);
    EXPECT_THROW(PaginatedCustomListBuilder({.itemBuilder = row, .controller = &controller, .itemCount = -1}),
                 std::invalid_argument);
}

} // namespace
