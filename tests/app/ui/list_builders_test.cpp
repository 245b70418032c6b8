#include "app/ui/custom_list_builder.h"
#include "app/ui/paginated_custom_list_builder.h"

#include "app/helpers/ui_helper_layout.h"
#include "app/ui/elided_text.h"
#include "tests/support/widget_lookup.h"

#include <QLineEdit>
#include <QPointer>
#include <QScrollBar>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <vector>

namespace {

constexpr int kRowHeight = 50;
constexpr QSize kListWindow{300, 300};

QWidget* namedRow(const QString& name)
{
    auto* widget = new QWidget;
    widget->setObjectName(name);
    widget->setFixedSize(kRowHeight, kRowHeight);
    return widget;
}

QWidget* row(int index)
{
    return namedRow(QString::number(index));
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

// A vertical list of `count` rows that lets a test list its items anew.
class ResettableList final : public LazyList {
public:
    explicit ResettableList(qsizetype count) : LazyList(count, row, Axis::Vertical, false) {}
    using LazyList::resetItems;
};

// Scrolls `list` down until it shows `value`, the way a user drags it on.
void scrollTo(LazyList* list, int value)
{
    QScrollBar* bar = list->verticalScrollBar();
    for (int reached = -1; bar->value() < value && bar->value() != reached;) {
        reached = bar->value();
        bar->setValue(std::min(value, bar->maximum()));
        QCoreApplication::processEvents();
    }
}

// The rows the list holds now, by index.
QStringList heldRows(const LazyList* list)
{
    QStringList names;
    for (const QWidget* held : list->widget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (!held->isHidden())
            names.append(held->objectName());
    }
    return names;
}

TEST(LazyList, RowsFarFromTheViewAreDroppedAndMadeAgainWhenScrolledBack)
{
    auto* list = new ResettableList(1000);
    ListWindow window(list);
    QScrollBar* bar = list->verticalScrollBar();
    scrollTo(list, 500 * kRowHeight);
    const int maximum = bar->maximum();
    const qsizetype built = list->builtCount();
    // Only the rows within the cache extent on either side of the view are
    // held; the dropped ones above still take their room.
    const QStringList held = heldRows(list);
    EXPECT_LE(held.size(), (kListWindow.height() + 2 * LazyList::kCacheExtent) / kRowHeight + 2);
    EXPECT_FALSE(held.contains(QStringLiteral("0")));
    const auto* shown = list->findChild<QWidget*>(QStringLiteral("500"));
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->y() - bar->value(), 0);

    bar->setValue(0);
    QCoreApplication::processEvents();
    EXPECT_EQ(bar->maximum(), maximum);
    EXPECT_EQ(list->builtCount(), built);
    const auto* first = list->findChild<QWidget*>(QStringLiteral("0"));
    ASSERT_TRUE(first);
    EXPECT_EQ(first->y(), 0);
    EXPECT_FALSE(heldRows(list).contains(QStringLiteral("500")));

    // Back down again: the same rows at the same places.
    scrollTo(list, 500 * kRowHeight);
    EXPECT_EQ(bar->maximum(), maximum);
    EXPECT_EQ(list->findChild<QWidget*>(QStringLiteral("500"))->y() - bar->value(), 0);

    // Listed anew, the list starts from its first row.
    list->resetItems(10);
    QCoreApplication::processEvents();
    EXPECT_EQ(list->builtCount(), 10);
    EXPECT_EQ(heldRows(list).size(), 10);
    EXPECT_EQ(bar->maximum(), 10 * kRowHeight - kListWindow.height());
}

TEST(LazyList, TheScrollRangeTakesInNewRowsAsSoonAsTheyAreLaidOut)
{
    // Else the frame drawing them would show the old range, and the next
    // one the new.
    auto* list = new ResettableList(1000);
    ListWindow window(list);
    QCoreApplication::processEvents();
    QScrollBar* bar = list->verticalScrollBar();
    for (int step = 0; step < 3; ++step) {
        SCOPED_TRACE(step);
        const int before = bar->maximum();
        bar->setValue(before);
        const qsizetype built = list->builtCount();
        // Shown at once, the new rows count in the layout's first pass.
        const QWidget* last = list->widget()->findChild<QWidget*>(QString::number(built - 1));
        ASSERT_TRUE(last);
        EXPECT_TRUE(last->isVisible());
        QCoreApplication::sendPostedEvents(list->widget(), QEvent::LayoutRequest);
        EXPECT_EQ(bar->maximum(), built * kRowHeight - list->viewport()->height());
        EXPECT_GT(bar->maximum(), before);
    }
}

TEST(LazyList, AListListedAnewKeepsTheRowsOfItsUnchangedItemsAndItsPlace)
{
    auto* list = new ResettableList(1000);
    ListWindow window(list);
    const QPointer<QWidget> unchanged = list->findChild<QWidget*>(QStringLiteral("2"));
    const QPointer<QWidget> changed = list->findChild<QWidget*>(QStringLiteral("3"));
    ASSERT_TRUE(unchanged && changed);
    list->resetItems(1000, 3);
    QCoreApplication::processEvents();
    EXPECT_TRUE(unchanged);
    EXPECT_FALSE(changed);
    ASSERT_TRUE(list->findChild<QWidget*>(QStringLiteral("3")));
    EXPECT_EQ(list->findChild<QWidget*>(QStringLiteral("3"))->y(), 3 * kRowHeight);

    // Scrolled past the unchanged items, the rows in view are made anew in
    // their places.
    QScrollBar* bar = list->verticalScrollBar();
    scrollTo(list, 500 * kRowHeight);
    const QPointer<QWidget> shown = list->findChild<QWidget*>(QStringLiteral("500"));
    list->resetItems(1000, 100);
    QCoreApplication::processEvents();
    EXPECT_FALSE(shown);
    EXPECT_EQ(bar->value(), 500 * kRowHeight);
    ASSERT_TRUE(list->findChild<QWidget*>(QStringLiteral("500")));
    EXPECT_EQ(list->findChild<QWidget*>(QStringLiteral("500"))->y() - bar->value(), 0);
}

TEST(LazyList, AGrownListGoesOnAfterItsRowsAndKeepsItsPlace)
{
    auto* list = new ResettableList(30);
    ListWindow window(list);
    QScrollBar* bar = list->verticalScrollBar();
    scrollTo(list, 30 * kRowHeight);
    const int value = bar->value();
    EXPECT_EQ(value, 30 * kRowHeight - kListWindow.height());
    list->growTo(60);
    QCoreApplication::processEvents();
    EXPECT_EQ(bar->value(), value);
    EXPECT_EQ(list->findChild<QWidget*>(QStringLiteral("30"))->y(), 30 * kRowHeight);
    EXPECT_THROW(list->growTo(59), std::invalid_argument);
}

// A list over `names`, each row named after its entry, so that rows put in
// at the start take the names they stand for.
LazyList* namedList(const QStringList& names)
{
    return new LazyList(
        names.size(), [&names](int index) { return namedRow(names.at(index)); }, Axis::Vertical, false);
}

TEST(LazyList, ShortRowsSitAtTheEndOfAListAlignedToItsEndAndFillItWhenLong)
{
    for (const int count : {2, 20}) {
        SCOPED_TRACE(count);
        auto* list = new LazyList(count, row, Axis::Vertical, false);
        list->alignRowsToEnd();
        ListWindow window(list);
        list->scrollToEnd();
        const QWidget* last = list->findChild<QWidget*>(QString::number(count - 1));
        ASSERT_TRUE(last);
        // The newest row ends at the bottom of the view whether or not the
        // rows fill it.
        EXPECT_EQ(last->mapTo(list->viewport(), QPoint(0, last->height())).y(), list->viewport()->height());
    }
}

TEST(LazyList, RowsPutInAtTheStartLeaveTheRowsOnScreenWhereTheyWere)
{
    QStringList names;
    for (int index = 0; index < 40; ++index)
        names.append(QStringLiteral("old%1").arg(index));
    auto* list = namedList(names);
    ListWindow window(list);
    QScrollBar* bar = list->verticalScrollBar();
    const auto screenY = [&](const QString& name) {
        const QWidget* shown = list->findChild<QWidget*>(name);
        return shown && !shown->isHidden() ? shown->y() - bar->value() : -1;
    };
    // At the top, and scrolled down to where the first rows were dropped.
    for (const int scrolled : {0, 45 * kRowHeight}) {
        scrollTo(list, scrolled);
        const QString watched = names.at(scrolled / kRowHeight + 1);
        const int before = screenY(watched);
        ASSERT_GE(before, 0);
        QStringList page;
        for (int index = 0; index < 30; ++index)
            page.append(QStringLiteral("new%1-%2").arg(scrolled).arg(index));
        names = page + names;
        list->insertAtStart(page.size());
        QCoreApplication::processEvents();
        EXPECT_EQ(list->itemCount(), names.size());
        EXPECT_EQ(screenY(watched), before) << scrolled;
    }
    // Scrolled back up, the rows put in show in their order from the top.
    bar->setValue(0);
    QCoreApplication::processEvents();
    EXPECT_EQ(screenY(names.first()), 0);
    EXPECT_EQ(screenY(names.at(1)), kRowHeight);
}

TEST(LazyList, RowsPutInAtTheStartMayReplaceTheFirstOnes)
{
    QStringList names{QStringLiteral("header"), QStringLiteral("a"), QStringLiteral("b")};
    auto* list = namedList(names);
    ListWindow window(list);
    const QPointer<QWidget> header = list->findChild<QWidget*>(QStringLiteral("header"));
    // The header moves up above the rows put in.
    names = QStringList{QStringLiteral("header"), QStringLiteral("y"), QStringLiteral("z"), QStringLiteral("a"),
                        QStringLiteral("b")};
    list->insertAtStart(3, 1);
    QCoreApplication::processEvents();
    EXPECT_FALSE(header);
    EXPECT_EQ(list->itemCount(), 5);
    for (int index = 0; index < names.size(); ++index) {
        const QWidget* shown = list->findChild<QWidget*>(names.at(index));
        ASSERT_TRUE(shown) << index;
        EXPECT_EQ(shown->y(), index * kRowHeight) << index;
    }
    EXPECT_THROW(list->insertAtStart(1, 6), std::invalid_argument);
    EXPECT_THROW(list->insertAtStart(-1), std::invalid_argument);

    // Scrolled to the end, every row is made and the last one is in view.
    for (int index = 0; index < 100; ++index)
        names.append(QStringLiteral("c%1").arg(index));
    list->growTo(names.size());
    list->scrollToEnd();
    EXPECT_EQ(list->builtCount(), names.size());
    EXPECT_EQ(list->verticalScrollBar()->value(), names.size() * kRowHeight - kListWindow.height());
}

TEST(LazyList, AFocusedRowAndTheRowsOfAKeepingListStay)
{
    // A field being typed into stays as it is while the list scrolls away.
    auto* field = new QLineEdit;
    auto* list = new LazyList(
        1000, [&field](int index) { return index == 0 ? field : row(index); }, Axis::Vertical, false);
    ListWindow window(list);
    field->setFocus();
    QCoreApplication::processEvents();
    ASSERT_EQ(field->window()->focusWidget(), field);
    const QPointer<QLineEdit> typed = field;
    scrollTo(list, 100 * kRowHeight);
    EXPECT_TRUE(typed);
    EXPECT_TRUE(heldRows(list).contains(QStringLiteral("1")));

    auto* keeping = new LazyList(1000, row, Axis::Vertical, false);
    keeping->keepRows();
    ListWindow keepingWindow(keeping);
    scrollTo(keeping, 100 * kRowHeight);
    EXPECT_EQ(heldRows(keeping).size(), keeping->builtCount());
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

TEST(ElidedText, LinesFollowTheWidthAskedWhicheverWidthsCameBefore)
{
    const QString spaced = QStringLiteral("  Short  title  ");
    const QString words = QStringLiteral("several words that wrap onto more than one line");
    struct Case {
        const char* name;
        QString text;
        int maxLines;
        int width;
        QStringList lines;
    };
    const Case cases[] = {
        {"room to spare: the text trimmed", spaced, 2, 400, {QStringLiteral("Short  title")}},
        {"one line only: the text simplified", spaced, 1, 400, {QStringLiteral("Short title")}},
        {"too wide for one line: wrapped, the last line cut", words, 2, 120, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ElidedText text(c.text, {.fontSize = 12}, c.maxLines);
        text.resize(c.width, 50);
        const QStringList lines = text.shownLines();
        if (!c.lines.isEmpty()) {
            EXPECT_EQ(lines, c.lines);
        } else {
            ASSERT_EQ(lines.size(), c.maxLines);
            EXPECT_TRUE(lines.last().endsWith(QChar(0x2026))) << lines.last().toStdString();
        }
        // Heights asked at other widths in between leave these lines as
        // they were.
        for (const int other : {40, 90, 800, 1})
            (void)text.heightForWidth(other);
        EXPECT_EQ(text.shownLines(), lines);
        EXPECT_EQ(text.heightForWidth(c.width), int(lines.size()) * text.fontMetrics().lineSpacing());
    }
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
