// The PDF viewer's road: a bought course's chapter notes open their pages,
// its AI summary opens and comes back, Export saves the file where the
// student types in the save dialog, and the download opens the downloads.

#include "tests/e2e/e2e_fixture.h"

#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

namespace {

using namespace std::chrono_literals;

class E2eStartup : public E2eFixture {
protected:
    static inline const QString kNotes = QStringLiteral("Chapter Notes — Quadratic Equations");

    // From Home, the maths course's chapter notes up to their first page.
    ::testing::AssertionResult openTheChapterNotes(const char* shot)
    {
        const RoadTimer road("a PDF row to its first page");
        if (!scrollUntilShown(kNotes))
            return ::testing::AssertionFailure() << "the content does not list the notes";
        if (::testing::AssertionResult tapped = tapContentTile(kNotes); !tapped)
            return tapped;
        const bool shown = ts::waitFor(
            [this] {
                const auto* count = m_window->findChild<QLabel*>(QStringLiteral("pdfPageCount"));
                return count && count->isVisible() && count->text() == u" / 1";
            },
            kStartTimeout);
        road.ready();
        settle();
        screenshot(QString::fromLatin1(shot));
        return shown ? ::testing::AssertionSuccess() : ::testing::AssertionFailure() << "the page did not show";
    }

    // Clicks the visible button named `name`.
    ::testing::AssertionResult clickNamed(const QString& name)
    {
        if (!shownNamed(name))
            return ::testing::AssertionFailure() << name.toStdString() << " does not show";
        QWidget* button = visibleNamed(name);
        QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
        return ::testing::AssertionSuccess();
    }

    // Types `path` into the save dialog once it shows and accepts it, as the
    // student does: the dialog runs its own loop inside the click that opens
    // it.
    static void answerTheSaveDialogWith(const QString& path, bool* answered)
    {
        auto* poll = new QTimer;
        QObject::connect(poll, &QTimer::timeout, poll, [poll, path, answered] {
            for (QWidget* top : QApplication::topLevelWidgets()) {
                auto* dialog = qobject_cast<QFileDialog*>(top);
                auto* name = dialog ? dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")) : nullptr;
                if (!name || !dialog->isVisible())
                    continue;
                name->selectAll();
                QTest::keyClicks(name, path);
                QTest::keyClick(name, Qt::Key_Return);
                *answered = true;
                poll->deleteLater();
                return;
            }
        });
        poll->start(200);
    }
};

// A bought course's chapter notes open their pages in the viewer, whose
// back arrow returns to the content; the AI summary opens and comes back;
// Export writes the served file; the download opens the downloads.
TEST_F(E2eStartup, ABoughtCoursesChapterNotesOpenTheirViewerWhichHasABackArrow)
{
    startApp();
    signInToHome();
    ASSERT_TRUE(openTheMathsCoursesContent());
    ASSERT_TRUE(scrollUntilShown(kNotes));
    settle();
    screenshot(QStringLiteral("102-bought-course-content"));
    ASSERT_TRUE(openTheChapterNotes("103-chapter-notes-viewer"));

    QWidget* arrow = ts::visibleToolButton(m_window.get(), QStringLiteral("Back"));
    ASSERT_TRUE(arrow) << "the viewer has no back arrow";
    QTest::mouseClick(arrow, Qt::LeftButton, {}, arrow->rect().center());
    EXPECT_TRUE(ts::waitFor([&] { return !m_window->findChild<QWidget*>(QStringLiteral("MyPDFViewer")); }, 5s));
    ASSERT_TRUE(waitForText(kNotes)) << "back did not return to the content";

    // Again, from the kept copy; the summary's page and back.
    ASSERT_TRUE(openTheChapterNotes("104-chapter-notes-again"));
    ASSERT_TRUE(clickNamed(QStringLiteral("useAiButton")));
    QWidget* summary = webPageTitled(QStringLiteral("AI Summary"));
    settle();
    screenshot(QStringLiteral("105-chapter-notes-ai-summary"));
    ASSERT_TRUE(summary) << "the AI summary did not open";
    pressBack();
    ASSERT_TRUE(shownNamed(QStringLiteral("pdfOptionsToggle"))) << "back did not return to the viewer";

    // Export through the save dialog.
    QTemporaryDir target;
    const QString chosen = target.filePath(QStringLiteral("quadratic-notes.pdf"));
    ASSERT_TRUE(clickNamed(QStringLiteral("pdfOptionsToggle")));
    settle();
    screenshot(QStringLiteral("106-chapter-notes-options"));
    bool answered = false;
    answerTheSaveDialogWith(chosen, &answered);
    ASSERT_TRUE(clickNamed(QStringLiteral("pdfExport")));
    EXPECT_TRUE(ts::waitFor([&] { return answered; }, kStartTimeout)) << "no save dialog showed";
    EXPECT_TRUE(waitForText(QStringLiteral("Exported successfully")));
    screenshot(QStringLiteral("107-chapter-notes-exported"));
    QFile saved(chosen);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly)) << "nothing was written at the chosen path";
    EXPECT_EQ(saved.readAll(), platformGet(QStringLiteral("/media/demo.pdf")));
    EXPECT_TRUE(
        ts::waitFor([&] { return !ts::showsText(m_window.get(), QStringLiteral("Exported successfully")); }, 10s));

    // The download closes the viewer and opens the downloads.
    ASSERT_TRUE(clickNamed(QStringLiteral("pdfOptionsToggle")));
    ASSERT_TRUE(clickNamed(QStringLiteral("pdfDownload")));
    EXPECT_TRUE(waitForText(QStringLiteral("Downloads"))) << "the downloads did not open";
    settle();
    screenshot(QStringLiteral("108-chapter-notes-downloads"));
    EXPECT_FALSE(m_window->findChild<QWidget*>(QStringLiteral("MyPDFViewer")));
}

} // namespace
