// Subjective tests: a series' answer-sheet test answered with a PDF picked in
// the file dialog and submitted, its submitted page and its marked result; a
// question-and-answer test answered and its result; a course's subjective
// test opened from its content.

#include "tests/e2e/e2e_fixture.h"

#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTest>

namespace {

class E2eStartup : public E2eFixture {
protected:
    // From Home, the tests tile, the mock series and its physics tests, to
    // the series' subjective tests, where it taps Attempt on `test`'s card.
    [[nodiscard]] ::testing::AssertionResult attemptFromTheSeries(const QString& test)
    {
        if (!tapTile(QStringLiteral("Test Series")) ||
            !waitForText(QStringLiteral("JEE Main 2027 — Full Mock Test Series")) ||
            !ts::clickText(m_window.get(), QStringLiteral("JEE Main 2027 — Full Mock Test Series")) ||
            !waitForText(QStringLiteral("Physics")) || !ts::clickText(m_window.get(), QStringLiteral("Physics")) ||
            !waitForText(QStringLiteral("Test Subjective")) ||
            !ts::clickText(m_window.get(), QStringLiteral("Test Subjective")))
            return ::testing::AssertionFailure() << "the series' subjective tests did not show";
        return tapOnCard(test, QStringLiteral("Attempt"));
    }

    // The file dialog the app opened in this process, once it shows.
    [[nodiscard]] static QFileDialog* shownFileDialog()
    {
        QFileDialog* shown = nullptr;
        (void)ts::waitFor([&] {
            for (QWidget* top : QApplication::topLevelWidgets()) {
                if (auto* dialog = qobject_cast<QFileDialog*>(top); dialog && dialog->isVisible())
                    shown = dialog;
            }
            return shown != nullptr;
        });
        return shown;
    }

    // A small PDF file, "answer sheet.pdf", in the test's folder.
    [[nodiscard]] QString answerSheet() const
    {
        const QString path = m_sheets.filePath(QStringLiteral("answer sheet.pdf"));
        QFile file(path);
        if (file.open(QIODevice::WriteOnly))
            file.write("%PDF-1.4\n1 0 obj << /Type /Catalog >> endobj\ntrailer << /Root 1 0 R >>\n%%EOF\n");
        return path;
    }

    QTemporaryDir m_sheets;
};

// The PDF form: the paper's tab, the answer sheet chosen in Qt's own file
// dialog (no platform theme, so no native panel), submitted, the submitted
// page and the marked result.
TEST_F(E2eStartup, AnAnswerSheetIsPickedSubmittedAndItsResultShown)
{
    startApp({}, ts::PlatformProcess::Log::Keep);
    signInToHome();
    ASSERT_TRUE(attemptFromTheSeries(QStringLiteral("Answer-sheet Practice: Ray Optics")));
    const bool opened = waitForText(QStringLiteral("Download Assignment"));
    settle();
    screenshot(QStringLiteral("10-subjective-paper-tab"));
    ASSERT_TRUE(opened) << "the subjective test's page did not open";
    EXPECT_TRUE(ts::showsText(m_window.get(), QStringLiteral("View and download")));

    ASSERT_TRUE(ts::clickText(m_window.get(), QStringLiteral("Upload Assignment")));
    ASSERT_TRUE(waitForText(QStringLiteral("Upload Answer Sheet")));
    ASSERT_TRUE(ts::clickText(m_window.get(), QStringLiteral("Select File")));
    QFileDialog* dialog = shownFileDialog();
    ASSERT_NE(dialog, nullptr) << "Select File opened no file dialog";
    dialog->selectFile(answerSheet());
    // As the Open button does.
    QMetaObject::invokeMethod(dialog, "accept");
    ASSERT_TRUE(waitForText(QStringLiteral("answer sheet.pdf")));
    screenshot(QStringLiteral("11-subjective-sheet-picked"));

    ASSERT_TRUE(ts::clickText(m_window.get(), QStringLiteral("Submit")));
    const bool submitted = waitForText(QStringLiteral("Paper submitted Successfully"));
    settle();
    screenshot(QStringLiteral("12-subjective-submitted"));
    ASSERT_TRUE(submitted) << "the answer sheet was not submitted";
    EXPECT_TRUE(platformLogged(QStringLiteral("subjective answer recorded: test 7202")));
    EXPECT_TRUE(ts::showsText(m_window.get(), QStringLiteral("Reattempt")));

    ASSERT_TRUE(ts::clickText(m_window.get(), QStringLiteral("View Result")));
    const bool result = waitForText(QStringLiteral("Marks Obtained"));
    settle();
    screenshot(QStringLiteral("13-subjective-result"));
    ASSERT_TRUE(result) << "the marked result did not show";
    EXPECT_TRUE(ts::showsText(m_window.get(), QStringLiteral("32")));
    EXPECT_TRUE(ts::showsText(m_window.get(), QStringLiteral("Numericals")));
    EXPECT_TRUE(ts::showsText(m_window.get(), QStringLiteral("View Result PDF")));
}

// The question-and-answer form: each answer typed under its question, the
// countdown running, submitted, and the result with the answers in place of
// the form.
TEST_F(E2eStartup, AQuestionAndAnswerTestIsAnsweredAndItsResultShown)
{
    startApp();
    signInToHome();
    ASSERT_TRUE(attemptFromTheSeries(QStringLiteral("Short-answer Practice: Lenses")));
    const bool form = waitForText(QStringLiteral("  Submit  "));
    ASSERT_TRUE(form) << "the question-and-answer form did not open";
    QList<QPlainTextEdit*> answers;
    ASSERT_TRUE(ts::waitFor([&] {
        answers = m_window->findChildren<QPlainTextEdit*>(QStringLiteral("qnaAnswer"));
        return answers.size() == 3;
    }));
    const QStringList typed = {QStringLiteral("-2, inverted"), QStringLiteral("v = 60 cm"),
                               QStringLiteral("It diverges the rays")};
    for (int index = 0; index < answers.size(); ++index) {
        bringIntoView(answers[index]);
        QTest::mouseClick(answers[index]->viewport(), Qt::LeftButton);
        QTest::keyClicks(answers[index], typed[index]);
    }
    settle();
    screenshot(QStringLiteral("20-subjective-qna-form"));
    EXPECT_TRUE(waitForText(QStringLiteral("29:5"), ts::TextMatch::Contains)) << "the countdown does not run";

    ASSERT_TRUE(ts::clickText(m_window.get(), QStringLiteral("  Submit  ")));
    const bool result = waitForText(QStringLiteral("Questions : "));
    settle();
    screenshot(QStringLiteral("21-subjective-qna-result"));
    ASSERT_TRUE(result) << "the answered questions did not show";
    EXPECT_TRUE(ts::showsText(m_window.get(), QStringLiteral("v = 60 cm")));
    EXPECT_TRUE(ts::showsText(m_window.get(), QStringLiteral("Well reasoned.")));
}

// A subjective test among a course's content opens the same page.
TEST_F(E2eStartup, ACourseItemOpensItsSubjectiveTest)
{
    startApp();
    signInToHome();
    ASSERT_TRUE(openTheMathsCoursesContent());
    const QString item = QStringLiteral("Assignment — Quadratic Equations");
    ASSERT_TRUE(scrollUntilShown(item)) << "the course's content lists no subjective test";
    ASSERT_TRUE(tapContentTile(item));
    const bool opened = waitForText(QStringLiteral("Download Assignment"));
    settle();
    screenshot(QStringLiteral("30-subjective-course-item"));
    ASSERT_TRUE(opened) << "the course's subjective test did not open";
    EXPECT_TRUE(ts::showsText(m_window.get(), QStringLiteral("Minutes")));
}

} // namespace
