// Community and support: the dashboard's "Follow us" row and testimonial
// carousel, the drawer's help form and testimonial form.

#include "tests/e2e/e2e_fixture.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <QToolButton>

#include <algorithm>

namespace {

// The desktop's URL opener made to write down what it is asked to open. Qt
// opens a link on this desktop with the first xdg-open on PATH, so one that
// only records its argument stands for the browser; it goes first on PATH
// before the app starts.
class E2eStartup : public E2eFixture {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_home.isValid());
        const QString folder = m_home.filePath(QStringLiteral("bin"));
        ASSERT_TRUE(QDir().mkpath(folder));
        QFile opener(folder + QStringLiteral("/xdg-open"));
        ASSERT_TRUE(opener.open(QIODevice::WriteOnly));
        opener.write("#!/bin/sh\nprintf '%s\\n' \"$1\" >> '" + openedLog().toUtf8() + "'\n");
        opener.close();
        ASSERT_TRUE(opener.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        qputenv("PATH", folder.toUtf8() + ':' + qgetenv("PATH"));
    }

    [[nodiscard]] QString openedLog() const { return m_home.filePath(QStringLiteral("opened.txt")); }

    // What the desktop was asked to open, one address a line.
    [[nodiscard]] QStringList openedOutside() const
    {
        QFile log(openedLog());
        if (!log.open(QIODevice::ReadOnly))
            return {};
        return QString::fromUtf8(log.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }

    // The dashboard's "Follow us" row once it shows its icons.
    [[nodiscard]] QList<QToolButton*> dashboardSocialIcons() const
    {
        for (QWidget* row : m_window->findChildren<QWidget*>(QStringLiteral("SocialMediaWidget")))
            if (row->isVisible() && !row->findChild<QFrame*>(QStringLiteral("socialLinksDivider"))) {
                QList<QToolButton*> icons;
                for (QToolButton* icon : row->findChildren<QToolButton*>())
                    if (icon->isVisible())
                        icons.append(icon);
                return icons;
            }
        return {};
    }

    // Chooses `issue` in the help form's drop-down as the user does: opens
    // its list and clicks the entry.
    [[nodiscard]] ::testing::AssertionResult chooseIssue(const QString& issue) const
    {
        auto* box = m_window->findChild<QComboBox*>(QStringLiteral("helpIssue"));
        if (!box)
            return ::testing::AssertionFailure() << "no issue list";
        QTest::mouseClick(box, Qt::LeftButton, {}, box->rect().center());
        QAbstractItemView* list = box->view();
        if (!ts::waitFor([list] { return list->isVisible(); }))
            return ::testing::AssertionFailure() << "the issue list did not open";
        const int row = box->findText(issue);
        if (row < 0)
            return ::testing::AssertionFailure() << "no issue " << issue.toStdString();
        // The list takes no click in its first moments, as a person's
        // release of the click that opened it must not choose.
        settle();
        const QModelIndex entry = list->model()->index(row, 0);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(entry).center());
        return box->currentText() == issue
                   ? ::testing::AssertionSuccess()
                   : ::testing::AssertionFailure() << "chose " << box->currentText().toStdString();
    }

    // Replaces what the field showing `fieldText` holds by `text`, typed.
    [[nodiscard]] ::testing::AssertionResult retype(const QString& fieldText, const QString& text) const
    {
        auto* field = ts::findWidget<QLineEdit>(m_window.get(), fieldText);
        if (!field)
            return ::testing::AssertionFailure() << "no field " << fieldText.toStdString();
        field->setFocus();
        field->selectAll();
        QTest::keyClick(field, Qt::Key_Backspace);
        QTest::keyClicks(field, text);
        return ::testing::AssertionSuccess();
    }
};

// Home shows the institute's five links under "Follow us" and the approved
// testimonials in a carousel; a tap on the YouTube icon hands the channel's
// address to the desktop, nothing else.
TEST_F(E2eStartup, TheDashboardShowsTheFollowUsRowAndTheTestimonialsAndOpensAChannel)
{
    startApp();
    signInToHome();
    ASSERT_TRUE(waitForText(QStringLiteral("What our students have to say")));
    ASSERT_TRUE(scrollUntilShown(QStringLiteral("The weekly tests kept me on track for the whole year.")));
    ASSERT_TRUE(scrollUntilShown(QStringLiteral("Follow us")));
    ASSERT_TRUE(ts::waitFor([this] { return dashboardSocialIcons().size() == 5; }, kStartTimeout))
        << "the row showed " << dashboardSocialIcons().size() << " icons";
    QStringList kinds;
    for (const QToolButton* icon : dashboardSocialIcons())
        kinds.append(icon->accessibleName());
    EXPECT_EQ(kinds, QStringList({"YOUTUBE", "TELEGRAM", "INSTAGRAM", "WHATSAPP", "EMAIL"}));
    EXPECT_TRUE(ts::showsText(m_window.get(), QStringLiteral("Aarav S.")));
    settle();
    screenshot(QStringLiteral("90-dashboard-testimonials-and-follow-us"));

    QToolButton* youtube = dashboardSocialIcons().front();
    bringIntoView(youtube);
    QTest::mouseClick(youtube, Qt::LeftButton, {}, youtube->rect().center());
    ASSERT_TRUE(ts::waitFor([this] { return !openedOutside().isEmpty(); }, kStartTimeout))
        << "the desktop was asked to open nothing";
    EXPECT_EQ(openedOutside(), QStringList({QStringLiteral("https://www.youtube.com/@lindmarclasses")}));
    EXPECT_FALSE(ts::showsText(m_window.get(), QStringLiteral("Could not open"), ts::TextMatch::Contains));
}

// The drawer's "Help & Feedback" checks the e-mail first, then sends the
// issue and empties the form; the WhatsApp button is there, as the
// dashboard has loaded the institute's WhatsApp link.
TEST_F(E2eStartup, TheHelpFormRefusesABadEmailThenSubmitsTheIssue)
{
    startApp({}, ts::PlatformProcess::Log::Keep);
    signInToHome();
    ASSERT_TRUE(scrollUntilShown(QStringLiteral("Follow us")));
    ASSERT_TRUE(openFromDrawer(QStringLiteral("Help & Feedback")));
    ASSERT_TRUE(waitForText(QStringLiteral("Submit Issue")));
    EXPECT_TRUE(ts::showsText(m_window.get(), QStringLiteral("Whatsapp Support")));
    EXPECT_FALSE(ts::showsText(m_window.get(), QStringLiteral("Telegram Support")));
    ASSERT_TRUE(ts::typeInto(m_window.get(), QStringLiteral("Name"), QStringLiteral("Aarav Sharma")));
    ASSERT_TRUE(ts::typeInto(m_window.get(), QStringLiteral("E-mail"), QStringLiteral("aarav@lindmar")));
    ASSERT_TRUE(ts::typeInto(m_window.get(), QStringLiteral("Phone Number"), QStringLiteral("9876543210")));
    ASSERT_TRUE(chooseIssue(QStringLiteral("Payment Help")));
    ASSERT_TRUE(ts::typeInto(m_window.get(), QStringLiteral("Write about the problem"),
                             QStringLiteral("The receipt of my last payment never came.")));
    ASSERT_TRUE(ts::clickText(m_window.get(), QStringLiteral("Submit Issue")));
    ASSERT_TRUE(waitForText(QStringLiteral("Email cannot be empty")));
    screenshot(QStringLiteral("91-help-form-bad-email"));
    EXPECT_FALSE(m_platform->log().contains("POST /api/post/help"));

    ASSERT_TRUE(retype(QStringLiteral("aarav@lindmar"), QStringLiteral("aarav@lindmar.example.com")));
    ASSERT_TRUE(ts::clickText(m_window.get(), QStringLiteral("Submit Issue")));
    ASSERT_TRUE(waitForText(QStringLiteral("Issue submitted successfully!")));
    screenshot(QStringLiteral("92-help-form-submitted"));
    EXPECT_TRUE(platformLogged(QStringLiteral("POST /api/post/help -> 200")));
    EXPECT_TRUE(ts::findWidget<QLineEdit>(m_window.get(), QStringLiteral("Name")));
    EXPECT_TRUE(m_window->findChild<QComboBox*>(QStringLiteral("helpIssue"))->currentText() == u"Select Issue");
}

// The drawer's "Write a Testimonial": a post without a review is refused;
// three stars and a review are sent and the form starts afresh.
TEST_F(E2eStartup, ATestimonialWithThreeStarsIsPosted)
{
    startApp({}, ts::PlatformProcess::Log::Keep);
    signInToHome();
    ASSERT_TRUE(openFromDrawer(QStringLiteral("Write a Testimonial")));
    ASSERT_TRUE(waitForText(QStringLiteral("Write your review")));
    EXPECT_TRUE(ts::showsText(m_window.get(), QStringLiteral("Testimonials")));
    ASSERT_TRUE(ts::clickText(m_window.get(), QStringLiteral("Post")));
    ASSERT_TRUE(waitForText(QStringLiteral("Review cannot be empty")));

    QWidget* stars = visibleNamed(QStringLiteral("StarRating"));
    ASSERT_TRUE(stars);
    const int starWidth = stars->width() / 5;
    QTest::mouseClick(stars, Qt::LeftButton, {}, QPoint(2 * starWidth + starWidth / 2, stars->height() / 2));
    EXPECT_TRUE(stars->accessibleName() == u"Rating 3 of 5") << stars->accessibleName().toStdString();
    ASSERT_TRUE(ts::typeInto(m_window.get(), QStringLiteral("Write your review"),
                             QStringLiteral("Clear lectures and quick answers to every doubt.")));
    settle();
    screenshot(QStringLiteral("93-write-testimonial-three-stars"));
    ASSERT_TRUE(ts::clickText(m_window.get(), QStringLiteral("Post")));
    ASSERT_TRUE(waitForText(QStringLiteral("Successfully submitted!")));
    screenshot(QStringLiteral("94-testimonial-submitted"));
    EXPECT_TRUE(platformLogged(QStringLiteral("POST /api/post/insert_testimonial -> 200")));
    EXPECT_TRUE(stars->accessibleName() == u"Rating 0 of 5");
    EXPECT_TRUE(ts::showsText(m_window.get(), QStringLiteral("Write your review")));
}

} // namespace
