#include "app/ui/custom_list_builder.h"
#include "app/ui/paginated_custom_list_builder.h"

#include "app/helpers/ui_helper_layout.h"
#include "app/ui/elided_text.h"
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

TEST(CustomListBuilder, RowsTakeTheHeightTheyAskForOneAfterAnotherAndFollowAChange)
{
    // Fixed rows, wrapped text (a height for its width) and a hidden row, in
    // a view taller than all of them: no row is stretched or squeezed.
    const QString words = QStringLiteral("a title long enough to wrap over several lines at this width");
    auto* list = new CustomListBuilder(std::vector<int>(4), [&](int index) -> QWidget* {
        if (index == 1)
            return new ElidedText(words, {.fontSize = 16}, 3);
        QWidget* made = row(index);
        made->setVisible(index != 2);
        return made;
    });
    ListWindow window(list);
    QCoreApplication::processEvents();
    const auto* text = list->findChild<ElidedText*>();
    const auto* last = list->findChild<QWidget*>(QStringLiteral("3"));
    ASSERT_TRUE(text && last);
    EXPECT_EQ(text->y(), kRowHeight);
    EXPECT_EQ(text->height(), text->heightForWidth(text->width()));
    EXPECT_GT(text->height(), text->fontMetrics().lineSpacing());
    EXPECT_EQ(last->y(), text->geometry().bottom() + 1);
    EXPECT_EQ(last->height(), kRowHeight);

    auto* first = list->findChild<QWidget*>(QStringLiteral("0"));
    first->setFixedHeight(2 * kRowHeight);
    QCoreApplication::processEvents();
    EXPECT_EQ(text->y(), 2 * kRowHeight);
    EXPECT_EQ(last->y(), text->geometry().bottom() + 1);
}

TEST(ElidedText, ATextMeasuresItsLinesAgainWhenItsFontChanges)
{
    ElidedText text(QStringLiteral("several words that wrap onto more than one line"), {.fontSize = 12}, 4);
    const int before = text.heightForWidth(120);
    QFont larger = text.font();
    larger.setPixelSize(30);
    text.setFont(larger);
    EXPECT_GT(text.heightForWidth(120), before);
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
