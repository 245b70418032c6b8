#include "app/ui/grouped_list.h"

#include "app/helpers/chat_times.h"
#include "app/ui/chat_date_separator.h"
#include "tests/support/fake_clock.h"
#include "tests/support/qt_printers.h"

#include <QLabel>
#include <QScrollBar>

#include <gtest/gtest.h>

namespace {

using Row = GroupedRows::Row;

std::weak_ordering textOrder(const QString& first, const QString& second)
{
    return first.compare(second) <=> 0;
}

TEST(GroupedRows, AHeaderStandsAboveTheFirstItemOfEachGroupAtEitherEnd)
{
    GroupedRows rows(textOrder);
    EXPECT_EQ(rows.append({QStringLiteral("b"), QStringLiteral("b"), QStringLiteral("c")}), 5);
    EXPECT_EQ(rows.rowCount(), 5);
    EXPECT_EQ(rows.row(0), (Row{true, 0}));
    EXPECT_EQ(rows.row(3), (Row{true, 2}));
    // New items of the last group add no header.
    EXPECT_EQ(rows.append({QStringLiteral("c"), QStringLiteral("d")}), 3);

    // Older items of another group go in above; of the first group, they
    // take its header above them.
    EXPECT_EQ(rows.prepend({QStringLiteral("a")}), (GroupedRows::StartChange{2, 0}));
    EXPECT_EQ(rows.prepend({QStringLiteral("a"), QStringLiteral("a")}), (GroupedRows::StartChange{3, 1}));
    const QList<Row> expected = {{true, 0},  {false, 0}, {false, 1}, {false, 2}, {true, 3}, {false, 3},
                                 {false, 4}, {true, 5},  {false, 5}, {false, 6}, {true, 7}, {false, 7}};
    ASSERT_EQ(rows.rowCount(), expected.size());
    for (qsizetype index = 0; index < expected.size(); ++index)
        EXPECT_EQ(rows.row(index), expected.at(index)) << index;
    EXPECT_EQ(rows.keyOf(3), QStringLiteral("b"));
    EXPECT_EQ(rows.prepend({}), (GroupedRows::StartChange{}));
}

QStringList headersOnScreen(const GroupedList& list)
{
    QList<const QLabel*> shown;
    for (const QLabel* header : list.findChildren<QLabel*>(QStringLiteral("chatDateSeparator"))) {
        if (header->isVisible())
            shown.append(header);
    }
    std::ranges::sort(shown, {}, &QWidget::y);
    QStringList texts;
    for (const QLabel* header : shown)
        texts.append(header->text());
    return texts;
}

// A chat's list by day: a page of older messages from the same day moves
// the day's header up, and what was on screen stays where it was.
TEST(GroupedList, AChatPagesOlderDaysInAboveItsDayHeaders)
{
    ts::FakeClock clock(QDateTime(QDate(2024, 3, 7), QTime(9, 0)));
    const auto posted = [](int day, int hour) {
        return QDateTime(QDate(2024, 3, day), QTime(hour, 0)).toMSecsSinceEpoch();
    };
    QList<qint64> messages{posted(6, 22), posted(7, 8)};
    const auto keys = [](const QList<qint64>& times) {
        QStringList days;
        for (const qint64 time : times)
            days.append(ChatTimes::dayKey(time));
        return days;
    };
    const auto message = [&messages](qsizetype item) {
        auto* bubble = new QLabel(ChatTimes::timeLabel(messages.at(item)));
        bubble->setObjectName(QStringLiteral("message"));
        bubble->setFixedHeight(60);
        return bubble;
    };
    GroupedList list(keys(messages), ChatTimes::dayOrder, message, chatDateSeparator);
    // Shorter than the rows, so that there is a place to keep.
    list.resize(300, 150);
    list.show();
    list.verticalScrollBar()->setValue(list.verticalScrollBar()->maximum());
    QCoreApplication::processEvents();
    EXPECT_EQ(headersOnScreen(list), (QStringList{QStringLiteral("Yesterday"), QStringLiteral("Today")}));

    const QList<qint64> page{posted(5, 10), posted(6, 9), posted(6, 12)};
    messages = page + messages;
    const QWidget* today = list.findChildren<QLabel*>(QStringLiteral("chatDateSeparator")).last();
    const int before = today->y() - list.verticalScrollBar()->value();
    list.prependItems(keys(page));
    QCoreApplication::processEvents();
    EXPECT_EQ(list.rows().itemCount(), 5);
    EXPECT_EQ(today->y() - list.verticalScrollBar()->value(), before);
    list.verticalScrollBar()->setValue(0);
    QCoreApplication::processEvents();
    EXPECT_EQ(headersOnScreen(list),
              (QStringList{QStringLiteral("05 March 2024"), QStringLiteral("Yesterday"), QStringLiteral("Today")}));
}

} // namespace
