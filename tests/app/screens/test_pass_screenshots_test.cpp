// Pictures of the test-pass catalogue (its strip and series, a search, the
// empty and offline panels) and of the test-pass attempts, painted on a real
// display for a person to look at. Written to the folder named by
// LINDMAR_SCREENSHOT_DIR; without it the test only paints.

#include "app/storage/local_repo.h"
#include "tests/app/screens/test_pass_fixture.h"

#include <QLineEdit>

namespace {

using namespace std::chrono_literals;
using ts::FakeReply;

class TestPassScreenshots : public fixture::TestPassScreensTest {
protected:
    void SetUp() override
    {
        fixture::TestPassScreensTest::SetUp();
        window()->resize(480, 900);
        serveCategories(
            tk::Json::array({fixture::testPassCategory("1", "JEE Main", 2), fixture::testPassCategory("2", "NEET", 12),
                             fixture::testPassCategory("3", "SSC CGL", 5)}));
    }

    void picture(const QString& name)
    {
        (void)ts::waitFor([] { return false; }, 400ms);
        captureWindow(name);
    }
};

TEST_F(TestPassScreenshots, TheCatalogueItsSearchAndItsPanels)
{
    openCatalogue();
    ASSERT_TRUE(shows(QStringLiteral("Exam 1 Mocks")));
    picture(QStringLiteral("test_pass_catalogue"));

    auto* field = window()->findChild<QLineEdit*>(QStringLiteral("testPassSearchField"));
    ASSERT_TRUE(field);
    field->setText(QStringLiteral("physics"));
    clock.advance(700ms);
    ASSERT_TRUE(shows(QStringLiteral("Found physics Mocks")));
    picture(QStringLiteral("test_pass_search"));
    m_navigator->pop();

    serveCategories(tk::Json::array());
    openCatalogue();
    ASSERT_TRUE(shows(QStringLiteral("No content available")));
    picture(QStringLiteral("test_pass_empty"));
    m_navigator->pop();

    server.on("GET", "/testpass/get/get_testseries_exams", FakeReply::text("down", 500));
    openCatalogue();
    ASSERT_TRUE(shows(QStringLiteral("Uh Oh!")));
    picture(QStringLiteral("test_pass_offline"));
}

TEST_F(TestPassScreenshots, TheAttempts)
{
    for (int number = 1; number <= 3; ++number)
        LocalRepo().addAttemptedTest(fixture::timedTest(number));
    ASSERT_TRUE(ts::waitFor([] { return LocalRepo().getAttemptedTests().size() == 3; }));
    open(ScreenId::TestPassAttempts);
    ASSERT_TRUE(shows(QStringLiteral("Mock 3")));
    picture(QStringLiteral("test_pass_attempts"));
}

} // namespace
