// Doubts: the drawer's "My Doubts", a doubt asked with a picture (the
// gallery's file dialog stood in for), its comments, a comment added and
// removed, and the doubt removed again.

#include "tests/e2e/e2e_fixture.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QImage>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTest>

namespace {

class E2eStartup : public E2eFixture {
protected:
    static inline const QString kQuestion = QStringLiteral("Why is the vertex of y = x^2 - 4x + 3 at x = 2?");
    static inline const QString kComment = QStringLiteral("Because -b/2a gives 4/2 = 2.");

    // Clicks the visible widget named `name` in its middle, as a user does.
    [[nodiscard]] ::testing::AssertionResult tapNamed(const QString& name)
    {
        QWidget* widget = nullptr;
        if (!ts::waitFor([&] { return (widget = visibleNamed(name)) != nullptr; }, kStartTimeout))
            return ::testing::AssertionFailure() << "no " << name.toStdString() << " shows";
        bringIntoView(widget);
        QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
        return ::testing::AssertionSuccess();
    }

    // Types `text` (keys of a plain keyboard only) key by key into the visible multi-line field named `name`.
    [[nodiscard]] ::testing::AssertionResult typeIntoField(const QString& name, const QString& text)
    {
        QWidget* field = nullptr;
        if (!ts::waitFor([&] { return (field = visibleNamed(name)) != nullptr; }, kStartTimeout))
            return ::testing::AssertionFailure() << "no " << name.toStdString() << " shows";
        QTest::mouseClick(field, Qt::LeftButton, {}, field->rect().center());
        QTest::keyClicks(field, text);
        return ::testing::AssertionSuccess();
    }

    // The visible card (doubt or comment) that shows `text`, and its widget
    // named `child`; null when none does.
    [[nodiscard]] QWidget* partOfCardShowing(const QString& card, const QString& text, const QString& child) const
    {
        for (QWidget* each : m_window->findChildren<QWidget*>(card)) {
            if (each->isVisible() && ts::showsText(each, text, ts::TextMatch::Contains))
                return each->findChild<QWidget*>(child);
        }
        return nullptr;
    }

    [[nodiscard]] bool cardShowing(const QString& card, const QString& text) const
    {
        for (QWidget* each : m_window->findChildren<QWidget*>(card)) {
            if (each->isVisible() && ts::showsText(each, text, ts::TextMatch::Contains))
                return true;
        }
        return false;
    }

    // From Home, the drawer's "My Doubts" once it lists the student's doubt
    // from the fixtures.
    [[nodiscard]] ::testing::AssertionResult openMyDoubts()
    {
        const RoadTimer road("my doubts");
        if (!openFromDrawer(QStringLiteral("My Doubts")))
            return ::testing::AssertionFailure() << "the drawer has no My Doubts";
        if (!waitForText(QStringLiteral("How do I find the roots of x² − 5x + 6 = 0 without the formula?"),
                         ts::TextMatch::Exact, kStartTimeout, &road))
            return ::testing::AssertionFailure() << "My Doubts did not list the student's doubt";
        return ::testing::AssertionSuccess();
    }
};

// Home's drawer opens the student's own doubts of every course (no one
// else's); "Add Discussion" asks a doubt with a picture, which the list then
// shows with that picture; its comments take a comment, which is removed
// again, and the doubt goes too.
TEST_F(E2eStartup, MyDoubtsAsksADoubtWithAPictureCommentsOnItAndRemovesBoth)
{
    startApp({}, ts::PlatformProcess::Log::Keep);
    signInToHome();
    ASSERT_TRUE(openMyDoubts());
    settle();
    screenshot(QStringLiteral("120-my-doubts"));
    EXPECT_TRUE(ts::showsText(m_window.get(), QStringLiteral("My Doubts")));
    EXPECT_FALSE(cardShowing(QStringLiteral("DoubtsCard"), QStringLiteral("Priya Verma")))
        << "my doubts show another student's doubt";
    EXPECT_TRUE(partOfCardShowing(QStringLiteral("DoubtsCard"), QStringLiteral("Aarav Sharma"),
                                  QStringLiteral("doubtDeleteButton")));

    // Ask, with a picture from the gallery.
    ASSERT_TRUE(tapNamed(QStringLiteral("addDiscussionButton")));
    ASSERT_TRUE(waitForText(QStringLiteral("Add Discussion")));
    ASSERT_TRUE(waitForText(QStringLiteral("Select Teacher")));
    EXPECT_TRUE(ts::showsText(m_window.get(), QStringLiteral("Choose Exam")));
    auto* exams = qobject_cast<QComboBox*>(visibleNamed(QStringLiteral("examPicker")));
    ASSERT_TRUE(exams);
    EXPECT_EQ(exams->currentText(), u"Class 12 Boards") << "the last exam is chosen first";
    const QTemporaryDir files;
    ASSERT_TRUE(files.isValid());
    QImage picture(480, 270, QImage::Format_RGB32);
    picture.fill(QColor(0xFF, 0x98, 0x00));
    const QString picturePath = files.filePath(QStringLiteral("parabola.png"));
    ASSERT_TRUE(picture.save(picturePath));
    ASSERT_TRUE(drive(QByteArray("pick-image:" + picturePath.toUtf8()).constData()));
    ASSERT_TRUE(tapNamed(QStringLiteral("addPictureButton")));
    ASSERT_TRUE(waitForText(QStringLiteral("Take a Picture")));
    settle();
    const QWidget* chooser = visibleNamed(QStringLiteral("UploadMediaPopUp"));
    ASSERT_TRUE(chooser);
    EXPECT_LE(chooser->mapTo(m_window.get(), QPoint(0, chooser->height())).y(), m_window->height())
        << "the chooser runs off the bottom of the window";
    screenshot(QStringLiteral("121-ask-picture-chooser"));
    ASSERT_TRUE(ts::clickText(m_window.get(), QStringLiteral("Choose from gallery")));
    ASSERT_TRUE(shownNamed(QStringLiteral("askPicturePreview")));
    ASSERT_TRUE(typeIntoField(QStringLiteral("askQuestionField"), kQuestion));
    settle();
    screenshot(QStringLiteral("122-ask-form-with-picture"));
    ASSERT_TRUE(ts::clickText(m_window.get(), QStringLiteral("Post")));
    ASSERT_TRUE(platformLogged(QStringLiteral("POST /api/doubt/add_doubt -> 200")));
    EXPECT_TRUE(platformLogged(QStringLiteral("PUT /upload/")));
    auto* question = qobject_cast<QPlainTextEdit*>(visibleNamed(QStringLiteral("askQuestionField")));
    ASSERT_TRUE(question);
    EXPECT_TRUE(ts::waitFor([&] { return question->toPlainText().isEmpty(); })) << "the form is emptied";

    // Back on the list, the new doubt shows with its picture.
    pressBack();
    ASSERT_TRUE(waitForText(kQuestion));
    QWidget* shownPicture = nullptr;
    ASSERT_TRUE(ts::waitFor(
        [&] {
            shownPicture = partOfCardShowing(QStringLiteral("DoubtsCard"), kQuestion, QStringLiteral("doubtPicture"));
            return shownPicture != nullptr;
        },
        kStartTimeout))
        << "the new doubt shows no picture";
    bringIntoView(shownPicture);
    EXPECT_TRUE(ts::waitFor(
        [&] {
            const QImage shown = shownPicture->grab().toImage();
            return !shown.isNull() && shown.pixelColor(shown.rect().center()) == QColor(0xFF, 0x98, 0x00);
        },
        kStartTimeout))
        << "the new doubt does not show the picture that was picked";
    settle();
    screenshot(QStringLiteral("123-my-doubts-with-the-new-doubt"));

    // Its comments: none yet; a comment through the sheet.
    ASSERT_TRUE(ts::clickText(m_window.get(), kQuestion));
    ASSERT_TRUE(waitForText(QStringLiteral("Write about the problem")));
    ASSERT_TRUE(waitForText(QStringLiteral("No content available")));
    settle();
    screenshot(QStringLiteral("124-comments-empty"));
    ASSERT_TRUE(tapNamed(QStringLiteral("commentEntryButton")));
    ASSERT_TRUE(shownNamed(QStringLiteral("AddCommentWidget")));
    ASSERT_TRUE(typeIntoField(QStringLiteral("commentField"), kComment));
    settle();
    screenshot(QStringLiteral("125-comment-sheet"));
    ASSERT_TRUE(tapNamed(QStringLiteral("commentSendButton")));
    ASSERT_TRUE(waitForText(kComment));
    ASSERT_TRUE(ts::waitFor([&] { return visibleNamed(QStringLiteral("AddCommentWidget")) == nullptr; }))
        << "the sheet stays open";
    EXPECT_TRUE(scrollUntilShown(kComment));
    settle();
    screenshot(QStringLiteral("126-comments"));

    // The comment goes, then the doubt.
    QWidget* removeComment =
        partOfCardShowing(QStringLiteral("AddDoubtCommentCard"), kComment, QStringLiteral("commentDeleteButton"));
    ASSERT_TRUE(removeComment);
    QTest::mouseClick(removeComment, Qt::LeftButton, {}, removeComment->rect().center());
    ASSERT_TRUE(ts::waitFor([&] { return !ts::showsText(m_window.get(), kComment); }, kStartTimeout));
    EXPECT_TRUE(platformLogged(QStringLiteral("POST /api/doubt/remove_doubt_comment -> 200")));
    pressBack();
    ASSERT_TRUE(waitForText(kQuestion));
    QWidget* removeDoubt =
        partOfCardShowing(QStringLiteral("DoubtsCard"), kQuestion, QStringLiteral("doubtDeleteButton"));
    ASSERT_TRUE(removeDoubt);
    QTest::mouseClick(removeDoubt, Qt::LeftButton, {}, removeDoubt->rect().center());
    ASSERT_TRUE(ts::waitFor([&] { return !ts::showsText(m_window.get(), kQuestion); }, kStartTimeout));
    EXPECT_TRUE(platformLogged(QStringLiteral("POST /api/doubt/remove_doubt -> 200")));
    EXPECT_TRUE(ts::showsText(m_window.get(),
                              QStringLiteral("How do I find the roots of x² − 5x + 6 = 0 without the formula?")));
    settle();
    screenshot(QStringLiteral("127-my-doubts-after-removal"));
    EXPECT_TRUE(missingFixtures().isEmpty()) << missingFixtures().join(u", ").toStdString();
}

// An institute's "Discussions" tile lists everybody's doubts of every
// course, newest first; only the student's own has a delete button, and a
// doubt with comments shows them with a picture.
TEST_F(E2eStartup, TheDiscussionsTileListsEverybodysDoubtsAndTheirComments)
{
    startAppWithTile(QStringLiteral("Discussions"), QStringLiteral("DISCUSSION"), ts::PlatformProcess::Log::Keep);
    signInToHome();
    ASSERT_TRUE(tapTile(QStringLiteral("Discussions")));
    const QString others = QStringLiteral("Is the discriminant enough to tell whether both roots are positive?");
    const bool listed = waitForText(others);
    settle();
    screenshot(QStringLiteral("128-discussions-tile"));
    ASSERT_TRUE(listed) << "the tile's discussion did not list the doubts";
    ASSERT_TRUE(waitForText(QStringLiteral("How do I find the roots of x² − 5x + 6 = 0 without the formula?")));
    EXPECT_FALSE(partOfCardShowing(QStringLiteral("DoubtsCard"), QStringLiteral("Rohan Mehta"),
                                   QStringLiteral("doubtDeleteButton")))
        << "another student's doubt can be deleted";
    EXPECT_TRUE(partOfCardShowing(QStringLiteral("DoubtsCard"), QStringLiteral("Aarav Sharma"),
                                  QStringLiteral("doubtDeleteButton")));
    EXPECT_TRUE(scrollUntilShown(QStringLiteral("Priya Verma")));

    ASSERT_TRUE(ts::clickText(m_window.get(),
                              QStringLiteral("How do I find the roots of x² − 5x + 6 = 0 without the formula?")));
    ASSERT_TRUE(waitForText(QStringLiteral("Factor it: which two numbers multiply to 6 and add up to 5?")));
    EXPECT_TRUE(partOfCardShowing(QStringLiteral("AddDoubtCommentCard"), QStringLiteral("Thanks!"),
                                  QStringLiteral("commentDeleteButton")));
    EXPECT_FALSE(partOfCardShowing(QStringLiteral("AddDoubtCommentCard"), QStringLiteral("Factor it"),
                                   QStringLiteral("commentDeleteButton")));
    EXPECT_TRUE(scrollUntilShown(QStringLiteral("So (x − 2)(x − 3) = 0, and the roots are 2 and 3. Thanks!")));
    settle();
    screenshot(QStringLiteral("129-doubt-comments"));
    pressBack();
    EXPECT_TRUE(waitForText(others));
    EXPECT_TRUE(missingFixtures().isEmpty()) << missingFixtures().join(u", ").toStdString();
}

} // namespace
