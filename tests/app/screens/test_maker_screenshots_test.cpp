// Pictures of the test maker's choosers, a chosen-entries sheet and the
// configuration page with a count error, painted on a real display for a
// person to look at. Written to the folder named by LINDMAR_SCREENSHOT_DIR;
// without it the test only paints.

#include "app/screens/test_maker/test_maker_configuration_input_screen.h"
#include "app/ui/input_field.h"
#include "tests/app/screens/test_maker_fixture.h"

namespace {

using namespace std::chrono_literals;

class TestMakerScreenshots : public fixture::TestMakerScreensTest {
protected:
    void picture(const QString& name)
    {
        (void)ts::waitFor([] { return false; }, 400ms);
        captureWindow(name);
    }
};

TEST_F(TestMakerScreenshots, TheChoosersTheSheetAndTheConfiguration)
{
    chooseTwoSeries();
    window()->resize(480, 900);
    picture(QStringLiteral("test_maker_series"));

    TestMakerSectionsScreen* sections = confirmSeries();
    tick(QStringLiteral("Section 0"));
    tick(QStringLiteral("Section 2"));
    tick(QStringLiteral("Section 3"));
    sections->search()->toggle()->click();
    picture(QStringLiteral("test_maker_sections"));

    tapBadge();
    ASSERT_TRUE(ts::waitFor([&] { return sheet() && sheet()->isVisible(); }));
    picture(QStringLiteral("test_maker_chosen_sheet"));
    m_navigator->pop();

    ASSERT_TRUE(ts::waitFor([&] { return topPage() == sections; }));
    ASSERT_TRUE(ts::clickText(window(), QStringLiteral("Confirm")));
    ASSERT_TRUE(ts::waitFor([&] { return topPage()->objectName() == u"TestMakerConfigurationInputScreen"; }));
    auto* configuration = static_cast<TestMakerConfigurationInputScreen*>(topPage());
    QTest::keyClicks(configuration->countField(0)->lineEdit(), QStringLiteral("12"));
    QTest::keyClicks(configuration->countField(1)->lineEdit(), QStringLiteral("35"));
    QTest::keyClicks(configuration->timeField()->lineEdit(), QStringLiteral("45"));
    EXPECT_TRUE(shows(QStringLiteral("Max allowed is 30 questions")));
    picture(QStringLiteral("test_maker_configuration"));
}

} // namespace
