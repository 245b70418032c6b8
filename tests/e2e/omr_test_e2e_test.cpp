// OMR tests: a series' OMR card through the instructions into the bubble
// sheet, marked, summed up, handed in and shown as a result with its
// solution paper; an attempt killed hard and resumed with its answers; and
// the maths course's OMR item.

#include "tests/e2e/e2e_fixture.h"
#include "tests/support/group_process.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QDir>
#include <QProcessEnvironment>
#include <QRegularExpression>

#include <cstdio>

namespace {

using namespace std::chrono_literals;

constexpr char kHoldInTheSheet[] = "LINDMAR_E2E_HOLD_IN_THE_OMR_SHEET";
constexpr char kHeldLine[] = "held in the omr sheet: ";
const QString kOmrTest = QStringLiteral("OMR Practice Paper 1");

class E2eStartup : public E2eFixture {
protected:
    // From Home, the physics tests of the JEE mock series on their
    // "Question Papers" tab, up to the OMR card.
    ::testing::AssertionResult openTheQuestionPapers()
    {
        if (!tapTile(QStringLiteral("Test Series")) ||
            !waitForText(QStringLiteral("JEE Main 2027 — Full Mock Test Series")) ||
            !ts::clickText(m_window.get(), QStringLiteral("JEE Main 2027 — Full Mock Test Series")) ||
            !waitForText(QStringLiteral("Physics")) || !ts::clickText(m_window.get(), QStringLiteral("Physics")) ||
            !waitForText(QStringLiteral("Question Papers")))
            return ::testing::AssertionFailure() << "the series' tests did not show";
        if (!ts::clickText(m_window.get(), QStringLiteral("Question Papers")) || !waitForText(kOmrTest))
            return ::testing::AssertionFailure() << "the question papers list no OMR test";
        return ::testing::AssertionSuccess();
    }

    // Through the instructions, ticked, into the sheet at question 1.
    ::testing::AssertionResult agreeToTheInstructions(const QString& shot)
    {
        if (!waitForText(QStringLiteral("Attempt Test")))
            return ::testing::AssertionFailure() << "the instructions are not shown";
        (void)ts::waitFor([] { return false; }, 1500ms);
        screenshot(shot);
        auto* box = m_window->findChild<QCheckBox*>(QStringLiteral("omrTermsAgree"));
        if (!box)
            return ::testing::AssertionFailure() << "the instructions have no tick box";
        box->click();
        if (!ts::clickText(m_window.get(), QStringLiteral("Attempt Test")) || !waitForText(QStringLiteral("Q-1")))
            return ::testing::AssertionFailure() << "the sheet did not open";
        return ::testing::AssertionSuccess();
    }

    // The answer controls of the question on screen.
    [[nodiscard]] QWidget* controls() const { return visibleNamed(QStringLiteral("omrControls")); }

    // Marks `letter` on the question on screen, then moves on.
    ::testing::AssertionResult markAndMoveOn(const QString& letter)
    {
        QWidget* shown = controls();
        if (!shown)
            return ::testing::AssertionFailure() << "no answer controls";
        if (auto result = ts::clickText(shown, letter); !result)
            return result;
        (void)ts::waitFor([] { return false; }, 200ms);
        return ts::clickText(controls(), QStringLiteral("Save & Next"));
    }

    // The letters of the green bubbles of the question on screen.
    [[nodiscard]] QStringList markedBubbles() const;
};

QStringList E2eStartup::markedBubbles() const
{
    QStringList marked;
    QWidget* shown = controls();
    if (!shown)
        return marked;
    for (const QAbstractButton* bubble : shown->findChildren<QAbstractButton*>())
        if (bubble->inherits("OmrBubble") && bubble->property("omrColour").toString() == u"green")
            marked.append(bubble->text());
    return marked;
}

// The OMR card's "Attempt": instructions, three answers (two right), the
// summary, the submit sheet, the success dialog, the result's figures and
// the solution paper on the sheet in view mode.
TEST_F(E2eStartup, AnOmrTestIsAnsweredHandedInAndShownWithItsSolution)
{
    startApp({}, ts::PlatformProcess::Log::Keep);
    signInToHome();
    ASSERT_TRUE(openTheQuestionPapers());
    screenshot(QStringLiteral("90-omr-card"));
    ASSERT_TRUE(tapOnCard(kOmrTest, QStringLiteral("Attempt")));
    ASSERT_TRUE(agreeToTheInstructions(QStringLiteral("91-omr-instructions")));
    // The key opens A, D, C, B, …
    ASSERT_TRUE(markAndMoveOn(QStringLiteral("A")));
    ASSERT_TRUE(waitForText(QStringLiteral("Q-2")));
    ASSERT_TRUE(markAndMoveOn(QStringLiteral("D")));
    ASSERT_TRUE(waitForText(QStringLiteral("Q-3")));
    ASSERT_TRUE(ts::clickText(controls(), QStringLiteral("A")));
    ASSERT_TRUE(ts::waitFor([&] { return markedBubbles() == QStringList{QStringLiteral("A")}; }));
    screenshot(QStringLiteral("92-omr-question"));

    if (qEnvironmentVariableIsSet(kHoldInTheSheet)) {
        std::printf("%shome=%s\n", kHeldLine, qUtf8Printable(m_home.path()));
        std::fflush(stdout);
        (void)ts::waitFor([] { return false; }, kStartTimeout);
        return;
    }

    ASSERT_TRUE(ts::clickText(controls(), QStringLiteral("View all")));
    ASSERT_TRUE(waitForText(QStringLiteral("Back to Question Paper")));
    EXPECT_TRUE(ts::showsText(m_window.get(), QStringLiteral("87")));
    screenshot(QStringLiteral("93-omr-summary"));
    QWidget* submit = visibleNamed(QStringLiteral("omrSummarySubmit"));
    ASSERT_TRUE(submit);
    ASSERT_TRUE(ts::waitFor([&] {
        static_cast<QAbstractButton*>(submit)->click();
        return visibleNamed(QStringLiteral("OmrSubmitTestSheet")) != nullptr;
    })) << "the summary's Submit Test did not open the sheet";
    settle();
    screenshot(QStringLiteral("94-omr-submit-sheet"));
    ASSERT_TRUE(ts::showsText(visibleNamed(QStringLiteral("OmrSubmitTestSheet")),
                              QStringLiteral("Are you sure you want to end this test?")));
    static_cast<QAbstractButton*>(visibleNamed(QStringLiteral("omrSheetSubmit")))->click();
    ASSERT_TRUE(waitForText(QStringLiteral("Your test has been submitted successfully !")));
    screenshot(QStringLiteral("95-omr-submitted"));
    ASSERT_TRUE(ts::clickText(m_window.get(), QStringLiteral("View Result")));

    ASSERT_TRUE(waitForText(QStringLiteral("Your Score")));
    settle();
    screenshot(QStringLiteral("96-omr-result"));
    // 4 × 2 − 1 × 1 out of 360, two of three judged answers right.
    EXPECT_TRUE(ts::showsText(m_window.get(), QStringLiteral("7.000")));
    EXPECT_TRUE(ts::showsText(m_window.get(), QStringLiteral("Out of 360")));
    EXPECT_TRUE(ts::showsText(m_window.get(), QStringLiteral("66.67% Accuracy")));
    EXPECT_TRUE(platformLogged(QStringLiteral("omr attempt recorded: test 7102 marks 2")));

    ASSERT_TRUE(ts::clickText(m_window.get(), QStringLiteral("Solution PDF")));
    ASSERT_TRUE(waitForText(QStringLiteral("Open PDF")));
    ASSERT_TRUE(ts::clickText(m_window.get(), QStringLiteral("View Solution")));
    // The solution paper above the sheet, coloured by the key.
    ASSERT_TRUE(waitForText(QStringLiteral("Next")));
    EXPECT_TRUE(visibleNamed(QStringLiteral("OmrQuestionPaperScreen")));
    settle();
    screenshot(QStringLiteral("97-omr-solution-view-mode"));
    pressBack();
    ASSERT_TRUE(waitForText(QStringLiteral("Your Score")));
    pressBack();
    ASSERT_TRUE(tapOnCard(kOmrTest, QStringLiteral("View Result"))) << "the card shows the finished attempt";
}

// Killed mid-attempt and started again on the same data: the card offers to
// resume, and the answers are there.
TEST_F(E2eStartup, AnOmrAttemptKilledHardResumesWithItsAnswers)
{
    ts::GroupProcess first;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(kHoldInTheSheet), QStringLiteral("1"));
    first.setProcessEnvironment(environment);
    first.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--gtest_filter=E2eStartup.AnOmrTestIsAnsweredHandedInAndShownWithItsSolution")});
    ASSERT_TRUE(first.waitForStarted(10000));
    QByteArray output;
    static const QRegularExpression heldLine(QString::fromLatin1(kHeldLine) + QStringLiteral(R"(home=(\S+))"));
    const QRegularExpressionMatch held = first.waitForOutput(heldLine, output, std::chrono::seconds(120));
    ASSERT_TRUE(held.hasMatch()) << "the walk into the sheet failed:\n" << output.toStdString();
    ASSERT_TRUE(first.killGroup());
    EXPECT_EQ(first.exitStatus(), QProcess::CrashExit);
    const QDir killedHome(held.captured(1));
    for (const char* folder : {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_RUNTIME_DIR"}) {
        const QString name = QString::fromLatin1(folder);
        ASSERT_TRUE(!killedHome.exists(name) || QDir().rename(killedHome.filePath(name), m_home.filePath(name)))
            << folder;
    }
    (void)QDir(killedHome).removeRecursively();

    startApp();
    ASSERT_TRUE(waitForText(QStringLiteral("Hello, Aarav Sharma"), ts::TextMatch::Contains))
        << "the restarted app did not keep the sign-in";
    ASSERT_TRUE(openTheQuestionPapers());
    screenshot(QStringLiteral("98-omr-card-resume"));
    ASSERT_TRUE(tapOnCard(kOmrTest, QStringLiteral("Resume Test ")));
    ASSERT_TRUE(agreeToTheInstructions(QStringLiteral("99-omr-instructions-resume")));
    EXPECT_TRUE(ts::waitFor([&] { return markedBubbles() == QStringList{QStringLiteral("A")}; }))
        << "question 1 lost its answer";
    ASSERT_TRUE(ts::clickText(controls(), QStringLiteral("Save & Next")));
    ASSERT_TRUE(waitForText(QStringLiteral("Q-2")));
    EXPECT_TRUE(ts::waitFor([&] { return markedBubbles() == QStringList{QStringLiteral("D")}; }));
    ASSERT_TRUE(ts::clickText(controls(), QStringLiteral("View all")));
    ASSERT_TRUE(waitForText(QStringLiteral("Back to Question Paper")));
    EXPECT_TRUE(ts::showsText(m_window.get(), QStringLiteral("87"))) << "three answers kept";
    screenshot(QStringLiteral("9a-omr-resumed-summary"));
}

// The maths course's OMR item goes through the gate, which fetches the test
// by its id, to its instructions.
TEST_F(E2eStartup, TheMathsCoursesOmrItemOpensItsInstructions)
{
    startApp({}, ts::PlatformProcess::Log::Keep);
    signInToHome();
    ASSERT_TRUE(openTheMathsCoursesContent());
    ASSERT_TRUE(scrollUntilShown(kOmrTest)) << "the course's content lists no OMR item";
    settle();
    screenshot(QStringLiteral("9b-omr-course-item"));
    ASSERT_TRUE(tapContentTile(kOmrTest));
    ASSERT_TRUE(waitForText(QStringLiteral("Attempt Test"))) << "the item did not open the instructions";
    EXPECT_TRUE(ts::showsText(m_window.get(), QStringLiteral("90 Questions(s)")));
    EXPECT_TRUE(platformLogged(QStringLiteral("GET /api/get/test_pdf_by_id")));
    screenshot(QStringLiteral("9c-omr-course-instructions"));
}

} // namespace
