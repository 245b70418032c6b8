/*
 * Tests how a poll's leaderboard turns database entries into ten name-and-points cells, and how
 * the link and the dialog follow the database. The first test hands JSON boards straight to
 * cellsFor, with no window or database. The others put a link on a navigator page, write the poll
 * node, wait for the link to appear and only then open the dialog. Each database change is waited
 * for, since it reaches the widgets some time after the write.
 */
#include "app/ui/poll_leaderboard/poll_leader_board.h"
#include "app/ui/poll_leaderboard/poll_leader_board_dialog.h"
#include "tests/app/live/poll_fixture.h"
#include "toolkit/navigation/navigator.h"
#include "toolkit/navigation/page_route.h"
#include "toolkit/navigation/route.h"

namespace {

using Cell = PollLeaderBoardDialog::Cell;

// The placeholders differ by one leading space, three before the dash here and four for the
// points, and cells are compared exactly.
const QString kNoName = QStringLiteral("   -");
const QString kNoPoints = QStringLiteral("    -");

// Score and time are passed as JSON rather than numbers, so a test can give them the wrong kind,
// such as "lots" or "slow".
tk::Json entry(const char* name, tk::Json score, tk::Json timeConsumed)
{
    return {{"name", name}, {"score", std::move(score)}, {"time_consumed", std::move(timeConsumed)}};
}

TEST(PollLeaderBoardDialog, CellsGoByScoreThenByTheQuickerAnswer)
{
    // Three entries tie at 8 points: 1500 puts Meena before Asha with 4000, and Ola, whose time is
    // text, comes after both. A score of -2 still ranks above Joy's, which is no number at all.
    const tk::Json board = {{"user_1", entry("Asha Rao", 8, 4000)},  {"user_2", entry("Ravi", 12, 9000)},
                            {"user_3", entry("Meena K S", 8, 1500)}, {"user_4", entry("Joy", "lots", 100)},
                            {"user_5", entry("Tara", -2, 100)},      {"user_6", entry("Ola", 8, "slow")}};
    const QList<Cell> cells = PollLeaderBoardDialog::cellsFor(board);
    ASSERT_EQ(cells.size(), 10);
    const QList<Cell> expected = {
        {QStringLiteral("Ravi"), QStringLiteral("12 Points")}, {QStringLiteral("Meena"), QStringLiteral("8 Points")},
        {QStringLiteral("Asha"), QStringLiteral("8 Points")},  {QStringLiteral("Ola"), QStringLiteral("8 Points")},
        {QStringLiteral("Tara"), QStringLiteral("-2 Points")}, {QStringLiteral("Joy"), kNoPoints}};
    EXPECT_EQ(cells.mid(0, 6), expected);
    // Six entries fill cells 0 to 5, so the remaining four are padding.
    for (qsizetype index = 6; index < 10; ++index)
        EXPECT_EQ(cells[index], (Cell{kNoName, kNoPoints})) << index;

    // A null board and a child that is no map both give placeholders instead of failing.
    EXPECT_EQ(PollLeaderBoardDialog::cellsFor(tk::Json()), QList<Cell>(10, Cell{kNoName, kNoPoints}));
    EXPECT_EQ(PollLeaderBoardDialog::cellsFor({{"user_1", "not an entry"}}).value(0), (Cell{kNoName, kNoPoints}));
}

class LeaderBoardTest : public PollTest {
protected:
    // The leaderboard link of "L1" on a page of a navigator in the window.
    PollLeaderBoard* showLink()
    {
        auto* navigator = new tk::Navigator(window());
        window()->layout()->addWidget(navigator);
        auto* page = new QWidget;
        auto* link = new PollLeaderBoard(QStringLiteral("L1"), page);
        (void)navigator->push(tk::pageRoute(page));
        return link;
    }
};

TEST_F(LeaderBoardTest, TheLinkShowsOnlyForTheBooleanTrueAndTheDialogFollowsTheScores)
{
    PollLeaderBoard* link = showLink();
    const QString node = kPollNode + QStringLiteral("/enable_leaderboard");
    // Text "true" and the number 1 must not count as on. Each round first switches the link on and
    // waits for it, so the wait for hiding can't pass on the state the round before left.
    for (const tk::Json& off : {tk::Json("true"), tk::Json(1), tk::Json(false), tk::Json()}) {
        SCOPED_TRACE(off.dump());
        put(node, true);
        ASSERT_TRUE(ts::waitFor([link] { return !link->isHidden(); }));
        put(node, off);
        EXPECT_TRUE(ts::waitFor([link] { return link->isHidden(); }));
    }

    put(kPollNode + QStringLiteral("/leaderboard"),
        {{"user_41", entry("Asha", 4, 1500)}, {"user_52", entry("Ravi Kumar", 8, 900)}});
    put(node, true);
    ASSERT_TRUE(ts::waitFor([link] { return !link->isHidden(); }));
    link->openLeaderBoard();
    auto* dialog = window()->findChild<PollLeaderBoardDialog*>();
    ASSERT_TRUE(dialog);
    // The dialog's cells arrive later than the dialog itself, and indexing an empty list would be
    // out of range.
    ASSERT_TRUE(ts::waitFor([dialog] { return !dialog->cells().isEmpty(); }));
    EXPECT_EQ(dialog->cells()[0], (Cell{QStringLiteral("Ravi"), QStringLiteral("8 Points")}));
    // Two entries take cells 0 and 1, so cell 2 is the first placeholder.
    EXPECT_EQ(dialog->cells()[2], (Cell{kNoName, kNoPoints}));

    // 11 points overtake Ravi's 8, so the open dialog has to sort again and not just repaint a
    // number.
    put(kPollNode + QStringLiteral("/leaderboard/user_41/score"), 11);
    EXPECT_TRUE(ts::waitFor([dialog] {
        return dialog->cells()[0] == Cell{QStringLiteral("Asha"), QStringLiteral("11 Points")};
    }));
    // Switching the leaderboard off hides the link and leaves the dialog.
    put(node, false);
    EXPECT_TRUE(ts::waitFor([link] { return link->isHidden(); }));
    EXPECT_TRUE(window()->findChild<PollLeaderBoardDialog*>());
}

TEST_F(LeaderBoardTest, ANameOtherStudentsWroteShowsAsWritten)
{
    PollLeaderBoard* link = showLink();
    // The markup holds no space because a cell keeps just the first word of a name; "<img src"
    // would be cut after "<img".
    const QString pictured = QStringLiteral(R"(<img/src="data:image/png;base64,iVBORw0KGgo=">)");
    const QString bold = QStringLiteral("<b>Asha</b>");
    put(kPollNode + QStringLiteral("/leaderboard"),
        {{"user_41", entry(pictured.toUtf8().constData(), 9, 900)}, {"user_52", entry("<b>Asha</b>", 8, 900)}});
    put(kPollNode + QStringLiteral("/enable_leaderboard"), true);
    ASSERT_TRUE(ts::waitFor([link] { return !link->isHidden(); }));
    link->openLeaderBoard();
    auto* dialog = window()->findChild<PollLeaderBoardDialog*>();
    ASSERT_TRUE(dialog);
    ASSERT_TRUE(ts::waitFor([dialog] { return !dialog->cells().isEmpty(); }));
    // The cell is checked before the screen: once the name is known to be whole here, a failure
    // below concerns how it is drawn.
    ASSERT_EQ(dialog->cells()[0].name, pictured);
    EXPECT_TRUE(showsAsWritten(pictured));
    EXPECT_TRUE(showsAsWritten(bold));
}

} // namespace
