// The exam: the gate, the pre-test sheet and the instructions, answering,
// marking and typing, the section lock, a hard kill survived, and the test
// maker's composed test.

#include "tests/e2e/e2e_fixture.h"
#include "tests/support/group_process.h"

#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTest>
#include <QTextBrowser>
#include <QToolButton>

#include <cstdio>
#include <cstdlib>

namespace {

using namespace std::chrono_literals;

// The values of every "optionval" in `json`: the typed answers of an answer
// file.
void e2eCollectTypedAnswers(const QJsonValue& json, QStringList& answers)
{
    if (json.isArray()) {
        for (const QJsonValue& each : json.toArray())
            e2eCollectTypedAnswers(each, answers);
        return;
    }
    const QJsonObject object = json.toObject();
    for (auto member = object.begin(); member != object.end(); ++member) {
        if (member.key() == u"optionval" && !member.value().toString().isEmpty())
            answers.append(member.value().toString());
        else
            e2eCollectTypedAnswers(member.value(), answers);
    }
}

// The exam's side panel in short, section by section: "marked/attempted/
// unattempted" counts, as the panel (shown or not) holds them.
QString examCounts(const QWidget* window)
{
    QStringList sections;
    const QWidget* panel = window->findChild<QWidget*>(QStringLiteral("TestEndDrawer"));
    for (int index = 0; panel; ++index) {
        const auto* entry = panel->findChild<QWidget*>(QStringLiteral("sectionEntry%1").arg(index));
        if (!entry)
            break;
        QStringList counts;
        for (const char* name : {"markedCount", "attemptedCount", "unattemptedCount"}) {
            const auto* count = entry->findChild<QLabel*>(QString::fromLatin1(name));
            counts.append(count ? count->text() : QStringLiteral("?"));
        }
        sections.append(counts.join(u'/'));
    }
    return sections.join(u' ');
}

class E2eStartup : public E2eFixture {
protected:
    // From Home through the test maker's three screens: two series, two
    // sections, three and two questions of them, 20 minutes; up to the
    // "Submit" that opens the exam.
    void composeATestMakerTest()
    {
        const auto tickCard = [this](const QString& title) {
            for (QWidget* card : m_window->findChildren<QWidget*>(QStringLiteral("TestMakerCard"))) {
                if (!card->isVisibleTo(m_window.get()) || card->accessibleName() != title)
                    continue;
                const QRect check = card->property("checkboxRect").toRect();
                if (check.isEmpty())
                    continue;
                bringIntoView(card);
                QTest::mouseClick(card, Qt::LeftButton, {}, check.center());
                return true;
            }
            return false;
        };

        ASSERT_TRUE(tapTile(QStringLiteral("Test Maker")));
        ASSERT_TRUE(waitForText(QStringLiteral("Banking Aptitude Bank"))) << "the platform's series";
        ASSERT_TRUE(tickCard(QStringLiteral("Banking Aptitude Bank")));
        ASSERT_TRUE(tickCard(QStringLiteral("SSC CGL Practice Bank")));
        ASSERT_TRUE(waitForText(QStringLiteral("Selected 2/5")));
        screenshot(QStringLiteral("87-test-maker-series"));
        ASSERT_TRUE(ts::clickText(m_window.get(), QStringLiteral("Confirm")));

        ASSERT_TRUE(waitForText(QStringLiteral("Select test sections:")));
        ASSERT_TRUE(waitForText(QStringLiteral("Quantitative Aptitude")));
        auto* sections = m_window->findChild<QScrollArea*>(QStringLiteral("testMakerSectionList"));
        ASSERT_TRUE(sections);
        // The second page comes as the list is scrolled to its end.
        ASSERT_TRUE(ts::waitFor(
            [&] {
                sections->verticalScrollBar()->setValue(sections->verticalScrollBar()->maximum());
                return ts::findWidget<QWidget>(m_window.get(), QStringLiteral("Coding-Decoding")) != nullptr;
            },
            kStartTimeout))
            << "the second page of sections did not come";
        ASSERT_TRUE(tickCard(QStringLiteral("Banking Awareness")));
        // Back at the top, the list makes the first page's rows again.
        sections->verticalScrollBar()->setValue(0);
        ASSERT_TRUE(ts::waitFor([&] { return tickCard(QStringLiteral("Quantitative Aptitude")); }, kStartTimeout));
        ASSERT_TRUE(waitForText(QStringLiteral("Selected 2/5")));
        screenshot(QStringLiteral("88-test-maker-sections"));
        ASSERT_TRUE(ts::clickText(m_window.get(), QStringLiteral("Confirm")));

        ASSERT_TRUE(waitForText(QStringLiteral("Select number of questions from each section:")));
        const QList<QWidget*> counts = m_window->findChildren<QWidget*>(QStringLiteral("testMakerCount"));
        ASSERT_EQ(counts.size(), 2);
        QTest::keyClicks(counts.at(0)->findChild<QLineEdit*>(), QStringLiteral("3"));
        QTest::keyClicks(counts.at(1)->findChild<QLineEdit*>(), QStringLiteral("2"));
        ASSERT_TRUE(ts::typeInto(m_window.get(), QStringLiteral("Enter time limit"), QStringLiteral("20")));
        settle();
        screenshot(QStringLiteral("89-test-maker-configuration"));
    }

    // The typed answers in the journals of the running attempts, which the
    // exam keeps on disk in the app's preferences file as they are made.
    [[nodiscard]] QStringList journalledTypedAnswers() const
    {
        QDirIterator files(m_home.path(), {QStringLiteral("preferences.sqlite")}, QDir::Files,
                           QDirIterator::Subdirectories);
        if (!files.hasNext())
            return {};
        const QString connection = QStringLiteral("e2eJournalReader");
        QStringList typed;
        {
            QSqlDatabase file = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
            file.setDatabaseName(files.next());
            file.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
            QSqlQuery journals = file.open() ? QSqlQuery(file) : QSqlQuery();
            if (file.isOpen() && journals.prepare(QStringLiteral("SELECT value FROM preferences WHERE key LIKE ?"))) {
                journals.addBindValue(QStringLiteral("TEST_ATTEMPT_JOURNAL-%"));
                for (bool more = journals.exec() && journals.next(); more; more = journals.next())
                    e2eCollectTypedAnswers(QJsonDocument::fromJson(journals.value(0).toString().toUtf8()).object(),
                                           typed);
            }
        }
        QSqlDatabase::removeDatabase(connection);
        return typed;
    }

    // The typed answer the exam's question on screen shows in its box.
    [[nodiscard]] QString shownTypedAnswer() const
    {
        QWidget* field = visibleNamed(QStringLiteral("TypedAnswerField"));
        auto* text = field ? field->findChild<QLabel*>(QStringLiteral("typedAnswerText")) : nullptr;
        return text ? text->text() : QString();
    }

    // Opens the exam's question's typed answer, types `keys` where the focus
    // is, without a click into the field, and saves them; the box then shows
    // them.
    void typeTheAnswer(const QString& keys, const QString& shot)
    {
        QWidget* field = nullptr;
        ASSERT_TRUE(ts::waitFor([&] { return (field = visibleNamed(QStringLiteral("TypedAnswerField"))) != nullptr; },
                                kStartTimeout))
            << "the question shows no typed-answer box";
        QTest::mouseClick(field, Qt::LeftButton, {}, field->rect().center());
        QWidget* dialog = nullptr;
        ASSERT_TRUE(ts::waitFor(
            [&] { return (dialog = visibleNamed(QStringLiteral("SubjectiveQuestionInputDialog"))) != nullptr; },
            kStartTimeout));
        settle();
        QWidget* focused = QApplication::focusWidget() ? QApplication::focusWidget() : m_window->focusWidget();
        ASSERT_TRUE(focused);
        QTest::keyClicks(focused, keys);
        auto* editor = dialog->findChild<QPlainTextEdit*>();
        ASSERT_TRUE(editor);
        ASSERT_EQ(editor->toPlainText(), keys) << "the keys did not reach the answer's field";
        screenshot(shot);
        ASSERT_TRUE(ts::clickText(dialog, QStringLiteral("Save")));
        EXPECT_TRUE(ts::waitFor([&] { return shownTypedAnswer() == keys; }, kStartTimeout))
            << "the box shows " << shownTypedAnswer().toStdString();
    }

    // From Home, the sectional series' first mock through its pre-test
    // questions and instructions to its question 1, with screenshots of each
    // when `shots`.
    void startSectionalMock1(bool shots)
    {
        ASSERT_TRUE(openTheSectionalMocks());
        ASSERT_TRUE(tapOnCard(QStringLiteral("Sectional Mock 1"), QStringLiteral("Attempt")));

        ASSERT_TRUE(waitForText(QStringLiteral("Before You Begin"))) << "the series asks the pre-test questions";
        for (const char* field : {"District", "Category", "Gender"}) {
            auto* box = m_window->findChild<QComboBox*>(QString::fromLatin1(field));
            ASSERT_TRUE(box) << field;
            box->setCurrentIndex(1);
        }
        if (shots)
            screenshot(QStringLiteral("50-pretest-sheet"));
        ASSERT_TRUE(ts::clickText(m_window.get(), QStringLiteral("Continue")));

        ASSERT_TRUE(waitForText(QStringLiteral("Agree and Continue"))) << "the instructions are not shown";
        EXPECT_TRUE(ts::showsText(m_window.get(), QStringLiteral("Duration: 50")));
        (void)ts::waitFor([] { return false; }, 3s);
        if (shots)
            screenshot(QStringLiteral("51-test-instructions"));
        ASSERT_TRUE(ts::clickText(m_window.get(), QStringLiteral("Agree and Continue")));

        ASSERT_TRUE(waitForText(QStringLiteral("Save & Next"))) << "the exam does not open";
        ASSERT_TRUE(waitForText(QStringLiteral("Question: 1/5"), ts::TextMatch::Contains));
        EXPECT_TRUE(examShowsQuestion(QStringLiteral("What is 12 × 3?"))) << "the exam shows no question text";
    }

    // Esc in a running timed test asks before it leaves with the exit
    // dialog's `question`; its "NO" keeps the test where it was.
    [[nodiscard]] ::testing::AssertionResult escAsksBeforeLeavingTheExam(const QString& shot, const QString& question)
    {
        pressBack();
        const bool asked = waitForText(question);
        screenshot(shot);
        if (!asked)
            return ::testing::AssertionFailure() << "Esc left the running test without asking";
        if (::testing::AssertionResult kept = ts::clickText(m_window.get(), QStringLiteral("NO")); !kept)
            return kept;
        settle();
        if (!ts::showsText(m_window.get(), QStringLiteral("Save & Next")))
            return ::testing::AssertionFailure() << "NO left the test";
        return ::testing::AssertionSuccess();
    }

    // Whether the exam's question on screen shows `text`: in Qt's rich text,
    // or in a web view as the student selects its page.
    [[nodiscard]] bool examShowsQuestion(const QString& text) const
    {
        return ts::waitFor(
            [&] {
                for (QWidget* page : m_window->findChildren<QWidget*>(QStringLiteral("QuestionPageView"))) {
                    for (QWidget* view : page->isVisible() ? page->findChildren<QWidget*>() : QList<QWidget*>()) {
                        if (!view->isVisible() || view->visibleRegion().isEmpty())
                            continue;
                        if (const auto* rich = qobject_cast<QTextBrowser*>(view);
                            rich && rich->toPlainText().contains(text))
                            return true;
                        if (!view->inherits("QWebEngineView"))
                            continue;
                        if (view->property("selectedText").toString().contains(text))
                            return true;
                        QWidget* content = view->focusProxy() ? view->focusProxy() : view;
                        QTest::keyClick(content, Qt::Key_A, Qt::ControlModifier);
                    }
                }
                return false;
            },
            kStartTimeout);
    }
};

// The seconds the exam's countdown shows ("HH:MM:SS"); -1 without one.
qint64 countdownSeconds(const QWidget* window)
{
    const auto* countdown = window->findChild<QLabel*>(QStringLiteral("Countdown"));
    const QStringList parts = countdown ? countdown->text().split(u':') : QStringList();
    if (parts.size() != 3)
        return -1;
    return parts.at(0).toLongLong() * 3600 + parts.at(1).toLongLong() * 60 + parts.at(2).toLongLong();
}

// Set for the walk below when a later step runs it in a process of its own to
// kill it in the exam.
constexpr char kHoldInTheExam[] = "LINDMAR_E2E_HOLD_IN_THE_EXAM";

constexpr char kHeldLine[] = "held in the exam: ";

// A test card of a series that asks the pre-test questions, reached by Home's
// tests tile: the gate checks the clock against the platform's network time,
// the sheet is filled in, the instructions page is agreed to and the exam
// opens on question 1 with its text, where a question is answered, marked
// and cleared, and the section lock holds.
TEST_F(E2eStartup, ATestCardLeadsThroughTheGateTheSheetAndTheInstructionsIntoTheExam)
{
    startApp();
    ASSERT_TRUE(useThePlatformsNetworkTime()) << "the platform names no network-time server";
    signInToHome();

    startSectionalMock1(true);
    ASSERT_FALSE(HasFatalFailure());
    QWidget* tile = visibleNamed(QStringLiteral("QuestionOptionTile"));
    ASSERT_TRUE(tile) << "the question shows no options";
    QTest::mouseClick(tile, Qt::LeftButton);
    settle();
    screenshot(QStringLiteral("52-exam-answered"));

    ASSERT_TRUE(ts::clickText(m_window.get(), QStringLiteral("Mark & Next")));
    ASSERT_TRUE(waitForText(QStringLiteral("Question: 2/5"), ts::TextMatch::Contains));
    ASSERT_TRUE(ts::clickText(m_window.get(), QStringLiteral("Clear Response")));
    ASSERT_TRUE(ts::clickText(m_window.get(), QStringLiteral("Save & Next")));
    ASSERT_TRUE(waitForText(QStringLiteral("Question: 3/5"), ts::TextMatch::Contains));
    // The typed answer shows in its box and is in the attempt's journal on
    // disk as soon as it is saved.
    typeTheAnswer(QStringLiteral("42"), QStringLiteral("53-exam-typed-answer"));
    ASSERT_FALSE(HasFatalFailure());
    QStringList journalled;
    EXPECT_TRUE(
        ts::waitFor([&] { return (journalled = journalledTypedAnswers()) == QStringList{QStringLiteral("42")}; }, 5s))
        << "the journal on disk holds " << journalled.join(u',').toStdString();
    ASSERT_TRUE(ts::clickText(m_window.get(), QStringLiteral("Save & Next")));
    EXPECT_TRUE(waitForText(QStringLiteral("You cannot switch to another section before submitting this section")))
        << "the section lock does not hold";
    screenshot(QStringLiteral("53-exam-section-lock"));
    EXPECT_TRUE(ts::showsText(m_window.get(), QStringLiteral("Question: 3/5"), ts::TextMatch::Contains));

    if (!qEnvironmentVariableIsSet(kHoldInTheExam)) {
        (void)ts::waitFor([] { return false; }, 3s);
        ASSERT_TRUE(escAsksBeforeLeavingTheExam(
            QStringLiteral("54-exam-esc-asks"),
            QStringLiteral(
                "Are you sure you want to leave the test? Your answers are kept, and its time keeps running.")));
        EXPECT_TRUE(ts::showsText(m_window.get(), QStringLiteral("Question: 3/5"), ts::TextMatch::Contains))
            << "NO left the test";
        return;
    }
    // The answers are in the journal as made; the countdown's note follows
    // within the journal's interval for times. Then the step reports where
    // the exam stands and waits to be killed.
    (void)ts::waitFor([] { return false; }, 7s);
    screenshot(QStringLiteral("38-exam-before-the-kill"));
    std::printf("%shome=%s countdown=%lld counts=%s\n", kHeldLine, qUtf8Printable(m_home.path()),
                static_cast<long long>(countdownSeconds(m_window.get())), qUtf8Printable(examCounts(m_window.get())));
    std::fflush(stdout);
    (void)ts::waitFor([] { return false; }, kStartTimeout);
}

// The exam of the walk above outlives a hard kill: the walk runs in a process
// of its own (this program, that step alone) and holds in the exam; that
// process, App in it, is killed with SIGKILL. The app starts again on the same
// data folders and the card is opened again: past the gate and the
// instructions (the pre-test questions are not asked again) the exam shows the
// same answers, and the time the app was down has come off the countdown.
TEST_F(E2eStartup, AnExamKilledHardResumesWithItsAnswersAndItsDowntimeCounted)
{
    // A group of its own, so the kill takes its platform and web processes too.
    ts::GroupProcess first;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(kHoldInTheExam), QStringLiteral("1"));
    first.setProcessEnvironment(environment);
    first.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral(
                    "--gtest_filter=E2eStartup.ATestCardLeadsThroughTheGateTheSheetAndTheInstructionsIntoTheExam")});
    ASSERT_TRUE(first.waitForStarted(10000));
    QByteArray output;
    static const QRegularExpression heldLine(QString::fromLatin1(kHeldLine) +
                                             QStringLiteral(R"(home=(\S+) countdown=(-?\d+) counts=(.*))"));
    const QRegularExpressionMatch held = first.waitForOutput(heldLine, output, std::chrono::seconds(120));
    ASSERT_TRUE(held.hasMatch()) << "the walk into the exam failed:\n" << output.toStdString();
    const qint64 heldCountdown = held.captured(2).toLongLong();
    const QString heldCounts = held.captured(3).trimmed();
    ASSERT_GT(heldCountdown, 0);
    ASSERT_TRUE(heldCounts.contains(u' ') && !heldCounts.contains(u'?'))
        << "no side panel: " << heldCounts.toStdString();

    QElapsedTimer down;
    down.start();
    ASSERT_TRUE(first.killGroup());
    EXPECT_EQ(first.exitStatus(), QProcess::CrashExit);
    // The killed app's data folders become this step's.
    const QDir killedHome(held.captured(1));
    for (const char* folder : {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_RUNTIME_DIR"}) {
        const QString name = QString::fromLatin1(folder);
        ASSERT_TRUE(!killedHome.exists(name) || QDir().rename(killedHome.filePath(name), m_home.filePath(name)))
            << folder;
    }
    (void)QDir(killedHome).removeRecursively();
    // Some downtime beyond the start's own.
    (void)ts::waitFor([] { return false; }, 5s);

    startApp();
    ASSERT_TRUE(useThePlatformsNetworkTime());
    ASSERT_TRUE(waitForText(QStringLiteral("Hello, Aarav Sharma"), ts::TextMatch::Contains))
        << "the restarted app did not keep the sign-in";
    ASSERT_TRUE(openTheSectionalMocks());
    ASSERT_TRUE(tapOnCard(QStringLiteral("Sectional Mock 1"), QStringLiteral("Attempt")));
    ASSERT_TRUE(waitForText(QStringLiteral("Agree and Continue"))) << "the instructions are not shown";
    EXPECT_FALSE(ts::showsText(m_window.get(), QStringLiteral("Before You Begin")));
    ASSERT_TRUE(ts::clickText(m_window.get(), QStringLiteral("Agree and Continue")));
    ASSERT_TRUE(waitForText(QStringLiteral("Save & Next"))) << "the exam does not open";

    // The countdown shows the held time less the downtime once network time
    // is known; without the deduction it would show the held time or more.
    qint64 resumed = -1;
    const bool deducted = ts::waitFor(
        [&] {
            resumed = countdownSeconds(m_window.get());
            return resumed >= 0 && std::llabs(resumed - (heldCountdown - down.elapsed() / 1000)) <= 3;
        },
        kStartTimeout);
    const qint64 downSeconds = down.elapsed() / 1000;
    EXPECT_TRUE(deducted) << "held " << heldCountdown << " s, down " << downSeconds << " s, resumed " << resumed
                          << " s";
    EXPECT_EQ(examCounts(m_window.get()), heldCounts) << "the resumed exam's answers differ";
    if (auto* menu = m_window->findChild<QToolButton*>(QStringLiteral("ExamMenu")))
        menu->click();
    settle();
    screenshot(QStringLiteral("39-exam-resumed-after-the-kill"));
}

// Home's test-maker tile: two series chosen, the sections paged in by
// scrolling and two of them chosen, counts and a time limit typed; the exam
// opens on the paper the platform generates, is submitted, and its result is
// worked out on the device from the answers in hand.
TEST_F(E2eStartup, TheTestMakerTileComposesATestThatIsTakenAndSubmitted)
{
    startApp();
    signInToHome();
    composeATestMakerTest();
    ASSERT_FALSE(HasFatalFailure());
    const RoadTimer examRoad("the test maker's Submit to its test's first question");
    ASSERT_TRUE(ts::clickText(m_window.get(), QStringLiteral("Submit")));
    ASSERT_TRUE(waitForText(QStringLiteral("Question: 1/"), ts::TextMatch::Contains, kStartTimeout, &examRoad))
        << "no generated paper";
    ASSERT_TRUE(waitForText(QStringLiteral("Custom Test"), ts::TextMatch::Contains)) << "the exam did not open";
    EXPECT_TRUE(examShowsQuestion(QStringLiteral("What is 12 × 3?"))) << "the exam shows no question text";
    QWidget* option = nullptr;
    ASSERT_TRUE(ts::waitFor(
        [&] {
            for (QWidget* widget : m_window->findChildren<QWidget*>(QStringLiteral("QuestionOptionTile")))
                if (!option && widget->isVisible())
                    option = widget;
            return option != nullptr;
        },
        kStartTimeout))
        << "the generated question shows no options";
    QTest::mouseClick(option, Qt::LeftButton);
    settle();
    screenshot(QStringLiteral("90-test-maker-exam"));
    ASSERT_TRUE(escAsksBeforeLeavingTheExam(
        QStringLiteral("90-test-maker-esc-asks"),
        QStringLiteral("Are you sure you want to leave the test? Your answers will be lost.")));

    ASSERT_TRUE(askToSubmitTheExam());
    ASSERT_TRUE(ts::clickText(m_window.get(), QStringLiteral("YES")));
    ASSERT_TRUE(waitForText(QStringLiteral("Your test has ended. Please click on View Result to proceed.")));
    screenshot(QStringLiteral("91-test-maker-submitted"));
    ASSERT_TRUE(ts::clickText(m_window.get(), QStringLiteral("VIEW RESULT")));
    ASSERT_TRUE(waitForText(QStringLiteral("Question Stats"))) << "the result screen did not open";
    EXPECT_FALSE(ts::showsText(m_window.get(), QStringLiteral("Save & Next"))) << "the exam is closed";
    settle();
    screenshot(QStringLiteral("92-test-maker-result"));
}

// The typed answers of a composed test take the keys typed at once, without
// a click into the dialog's field: question 3 in the first section and
// question 5 in the second. Each saved answer shows in its box and is still
// there when the student comes back to it.
TEST_F(E2eStartup, TheTypedAnswersOfAComposedTestTakeKeysAtOnce)
{
    startApp();
    signInToHome();
    composeATestMakerTest();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(ts::clickText(m_window.get(), QStringLiteral("Submit")));
    ASSERT_TRUE(waitForText(QStringLiteral("Question: 1/"), ts::TextMatch::Contains)) << "no generated paper";

    for (int move = 0; move < 2; ++move)
        ASSERT_TRUE(ts::clickText(m_window.get(), QStringLiteral("Save & Next")));
    ASSERT_TRUE(waitForText(QStringLiteral("Question: 3/5")));
    typeTheAnswer(QStringLiteral("42"), QStringLiteral("101-typed-answer-question-3"));
    ASSERT_FALSE(HasFatalFailure());

    for (int move = 0; move < 2; ++move)
        ASSERT_TRUE(ts::clickText(m_window.get(), QStringLiteral("Save & Next")));
    ASSERT_TRUE(waitForText(QStringLiteral("Question: 5/5")));
    EXPECT_TRUE(ts::showsText(m_window.get(), QStringLiteral("English Language")));
    typeTheAnswer(QStringLiteral("5"), QStringLiteral("102-typed-answer-question-5"));
    ASSERT_FALSE(HasFatalFailure());

    // Back on question 3 its saved answer shows again.
    for (int move = 0; move < 2; ++move) {
        QWidget* previous = visibleNamed(QStringLiteral("previousArrow"));
        ASSERT_TRUE(previous);
        QTest::mouseClick(previous, Qt::LeftButton, {}, previous->rect().center());
        settle();
    }
    ASSERT_TRUE(waitForText(QStringLiteral("Question: 3/5")));
    EXPECT_TRUE(ts::waitFor([&] { return shownTypedAnswer() == u"42"; }, kStartTimeout))
        << "question 3 shows " << shownTypedAnswer().toStdString();
    screenshot(QStringLiteral("103-typed-answer-kept"));
}

// The sectional mock is a CTET test, whose typed answers take letters:
// past the first section, submitted from the exam's menu, question 5 takes
// the plural of "child" typed key by key.
TEST_F(E2eStartup, ATypedAnswerOfLettersIsGivenByKeys)
{
    startApp();
    ASSERT_TRUE(useThePlatformsNetworkTime()) << "the platform names no network-time server";
    signInToHome();
    startSectionalMock1(false);
    ASSERT_FALSE(HasFatalFailure());
    auto* menu = m_window->findChild<QWidget*>(QStringLiteral("ExamMenu"));
    ASSERT_TRUE(menu);
    QTest::mouseClick(menu, Qt::LeftButton);
    ASSERT_TRUE(waitForText(QStringLiteral("Submit Section")));
    QWidget* submitSection = visibleNamed(QStringLiteral("submitSection"));
    ASSERT_TRUE(submitSection);
    QTest::mouseClick(submitSection, Qt::LeftButton, {}, submitSection->rect().center());
    ASSERT_TRUE(waitForText(QStringLiteral("Are you sure you want to submit this section?")));
    ASSERT_TRUE(ts::clickText(m_window.get(), QStringLiteral("YES")));
    ASSERT_TRUE(waitForText(QStringLiteral("Question: 4/5"), ts::TextMatch::Contains));
    ASSERT_TRUE(ts::clickText(m_window.get(), QStringLiteral("Save & Next")));
    ASSERT_TRUE(waitForText(QStringLiteral("Question: 5/5"), ts::TextMatch::Contains));
    EXPECT_TRUE(examShowsQuestion(QStringLiteral("Type the plural of child.")));
    typeTheAnswer(QStringLiteral("children"), QStringLiteral("57-exam-typed-letters"));
}

} // namespace
