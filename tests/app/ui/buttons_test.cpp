#include "app/ui/primary_button.h"
#include "app/ui/secondary_button.h"

#include "tests/app/ui/flavor_fixture.h"
#include "tests/support/uncaught_errors.h"
#include "tests/support/widget_lookup.h"

#include <QLabel>
#include <QVBoxLayout>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

constexpr QSize kPhone{400, 700};
constexpr QSize kTablet{1000, 800};

// A shown window of `size` holding `button` at the top, full width.
class ButtonWindow {
public:
    ButtonWindow(QSize size, KitButton* button) : m_button(button)
    {
        auto* column = new QVBoxLayout(&m_window);
        column->setContentsMargins(0, 0, 0, 0);
        column->addWidget(button);
        column->addStretch();
        m_window.resize(size);
        m_window.show();
    }

    [[nodiscard]] QWidget& window() { return m_window; }
    [[nodiscard]] KitButton& button() const { return *m_button; }
    [[nodiscard]] QLabel& label() const { return *m_button->findChild<QLabel*>(); }

private:
    QWidget m_window;
    KitButton* m_button;
};

using MakeButton = std::function<KitButton*(bool isFullWidth)>;

const std::vector<std::pair<const char*, MakeButton>>& buttonKinds()
{
    static const std::vector<std::pair<const char*, MakeButton>> kinds = {
        {"primary",
         [](bool isFullWidth) {
             return new PrimaryButton({.onPressed = [] {}, .title = QStringLiteral("Buy"), .isFullWidth = isFullWidth});
         }},
        {"secondary",
         [](bool isFullWidth) {
             return new SecondaryButton(
                 {.onPressed = [] {}, .title = QStringLiteral("Buy"), .isFullWidth = isFullWidth});
         }},
    };
    return kinds;
}

using ButtonsTest = FlavorTest;

TEST_F(ButtonsTest, HeightsFollowTheScreenTypeAndTheWidthRule)
{
    struct Case {
        QSize window;
        bool isFullWidth;
        int height;
    };
    // Shrunk buttons take 3.8 % of the window's height on phones, 3.2 % on
    // tablets.
    const Case cases[] = {{kPhone, true, 47}, {kPhone, false, 27}, {kTablet, true, 50}, {kTablet, false, 26}};
    for (const auto& [kind, make] : buttonKinds()) {
        for (const Case& c : cases) {
            ButtonWindow window(c.window, make(c.isFullWidth));
            SCOPED_TRACE(testing::Message() << kind << " in " << c.window.width() << "x" << c.window.height()
                                            << (c.isFullWidth ? " full width" : " shrunk"));
            EXPECT_EQ(window.button().height(), c.height);
            if (c.isFullWidth)
                EXPECT_EQ(window.button().width(), c.window.width());
            else
                EXPECT_LT(window.button().width(), c.window.width() / 2);
        }
    }
}

TEST_F(ButtonsTest, AShrunkButtonOnAShortWindowStillHoldsItsLabel)
{
    // 3.2 % of 600 pixels is less than a tablet's label needs.
    for (const auto& [kind, make] : buttonKinds()) {
        SCOPED_TRACE(kind);
        ButtonWindow window({800, 600}, make(false));
        // The label takes the tablet's size once shown; the layout follows.
        QCoreApplication::processEvents();
        EXPECT_GE(window.button().height(), window.label().sizeHint().height());
        EXPECT_GT(window.button().height(), qRound(600 * 0.032));
    }
}

TEST_F(ButtonsTest, TheLabelIsScaledOnTablets)
{
    for (const auto& [kind, make] : buttonKinds()) {
        SCOPED_TRACE(kind);
        ButtonWindow phone(kPhone, make(true));
        EXPECT_EQ(phone.label().font().pixelSize(), 16);
        EXPECT_EQ(phone.label().font().weight(), QFont::DemiBold);
        EXPECT_TRUE(ts::showsText(&phone.window(), QStringLiteral("Buy")));
        ButtonWindow tablet(kTablet, make(true));
        EXPECT_EQ(tablet.label().font().pixelSize(), 22);
    }
}

TEST_F(ButtonsTest, APrimaryButtonGivenAHeightKeepsIt)
{
    ButtonWindow window(kTablet, new PrimaryButton({.title = QStringLiteral("Go"), .height = 60.0}));
    EXPECT_EQ(window.button().height(), 60);
}

TEST_F(ButtonsTest, ADisabledLookingPrimaryButtonStillRuns)
{
    int taps = 0;
    ButtonWindow window(
        kPhone,
        new PrimaryButton({.onPressed = [&taps] { ++taps; }, .title = QStringLiteral("Submit"), .isDisabled = true}));
    EXPECT_TRUE(ts::clickText(&window.window(), QStringLiteral("Submit")));
    EXPECT_EQ(taps, 1);
}

TEST_F(ButtonsTest, AButtonWithoutAnActionIsInert)
{
    ButtonWindow primary(kPhone, new PrimaryButton({.title = QStringLiteral("Submit")}));
    EXPECT_FALSE(primary.button().isEnabled());
    ButtonWindow secondary(kPhone, new SecondaryButton({.title = QStringLiteral("Skip")}));
    EXPECT_FALSE(secondary.button().isEnabled());
}

TEST_F(ButtonsTest, AnActionThatThrowsIsReportedNotPassedOn)
{
    ts::UncaughtErrors errors;
    ButtonWindow window(kPhone, new SecondaryButton({.onPressed = [] { throw std::runtime_error("tap failed"); },
                                                     .title = QStringLiteral("Retry")}));
    EXPECT_TRUE(ts::clickText(&window.window(), QStringLiteral("Retry")));
    EXPECT_EQ(errors.messages(), std::vector<std::string>{"tap failed"});
}

} // namespace
