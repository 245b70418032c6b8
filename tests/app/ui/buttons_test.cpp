/*
 * Checks the size, label and press handling of the primary and secondary buttons. Most tests loop
 * over buttonKinds(), make a button through the kind's factory and hand it to a ButtonWindow,
 * which shows it. They then read its geometry, label font or grabbed pixels; asWithALabelChild()
 * builds the picture that the drawn label is compared with. Sizes that depend on the label settle
 * only once events have run, so tests that need them call processEvents() between showing and
 * measuring.
 */
#include "app/helpers/app_colors.h"
#include "app/ui/primary_button.h"
#include "app/ui/secondary_button.h"
#include "app/ui/widget_colors.h"

#include "tests/app/ui/flavor_fixture.h"
#include "tests/support/uncaught_errors.h"
#include "tests/support/widget_lookup.h"
#include "toolkit/color/qcolor.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QImage>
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
        // The layout belongs to m_window and addWidget() makes the button its child, so the window
        // deletes the button and m_button is only a way to reach it.
        auto* column = new QVBoxLayout(&m_window);
        // Without margins a full-width button can be exactly as wide as the window, which the
        // first test demands.
        column->setContentsMargins(0, 0, 0, 0);
        column->addWidget(button);
        // The stretch takes the height left over, so the button keeps its own height at the top.
        column->addStretch();
        m_window.resize(size);
        m_window.show();
    }

    [[nodiscard]] QWidget& window() { return m_window; }
    [[nodiscard]] KitButton& button() const { return *m_button; }

private:
    QWidget m_window;
    KitButton* m_button;
};

// Gives both button classes one function signature, so that ButtonKind can hold either as a plain
// pointer. The new button has no parent yet; whoever receives it must put it in a window.
template<typename Button>
KitButton* makeButton(const QString& title, bool isFullWidth, bool hasAction)
{
    // No action means an empty function, which leaves the button disabled, as
    // AButtonWithoutAnActionIsInert checks.
    return new Button(
        {.onPressed = hasAction ? std::function<void()>([] {}) : nullptr, .title = title, .isFullWidth = isFullWidth});
}

// A kind of button, made with a title, and the colour its label is drawn in.
struct ButtonKind {
    const char* name;
    KitButton* (*make)(const QString& title, bool isFullWidth, bool hasAction);
    QColor labelColor;
};

const std::vector<ButtonKind>& buttonKinds()
{
    static const std::vector<ButtonKind> kinds = {
        {"primary", makeButton<PrimaryButton>, tk::toQColor(AppColors::onPrimaryColor)},
        {"secondary", makeButton<SecondaryButton>, tk::toQColor(AppColors::onSecondaryColor)},
    };
    return kinds;
}

KitButton* buyButton(const ButtonKind& kind, bool isFullWidth)
{
    return kind.make(QStringLiteral("Buy"), isFullWidth, true);
}

using ButtonsTest = FlavorTest;

TEST_F(ButtonsTest, HeightsFollowTheScreenTypeAndTheWidthRule)
{
    struct Case {
        QSize window;
        bool isFullWidth;
        // Rounded to whole pixels: 700 * 0.038 = 26.6 gives 27, and 800 * 0.032 = 25.6 gives 26.
        int height;
    };
    // Shrunk buttons take 3.8 % of the window's height on phones, 3.2 % on
    // tablets.
    const Case cases[] = {{kPhone, true, 47}, {kPhone, false, 27}, {kTablet, true, 50}, {kTablet, false, 26}};
    for (const ButtonKind& kind : buttonKinds()) {
        for (const Case& c : cases) {
            ButtonWindow window(c.window, buyButton(kind, c.isFullWidth));
            SCOPED_TRACE(testing::Message() << kind.name << " in " << c.window.width() << "x" << c.window.height()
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
    for (const ButtonKind& kind : buttonKinds()) {
        SCOPED_TRACE(kind.name);
        ButtonWindow window({800, 600}, buyButton(kind, false));
        // The label takes the tablet's size once shown; the layout follows.
        QCoreApplication::processEvents();
        QLabel label(window.button().title());
        label.setFont(window.button().labelFont());
        EXPECT_GE(window.button().height(), label.sizeHint().height());
        // 600 * 0.032 = 19.2 rounds to 19; being higher than that shows that the label, not the
        // percentage, set the height.
        EXPECT_GT(window.button().height(), qRound(600 * 0.032));
    }
}

TEST_F(ButtonsTest, TheLabelIsScaledOnTablets)
{
    for (const ButtonKind& kind : buttonKinds()) {
        SCOPED_TRACE(kind.name);
        ButtonWindow phone(kPhone, buyButton(kind, true));
        EXPECT_EQ(phone.button().labelFont().pixelSize(), 16);
        EXPECT_EQ(phone.button().labelFont().weight(), QFont::DemiBold);
        EXPECT_TRUE(ts::showsText(&phone.window(), QStringLiteral("Buy")));
        ButtonWindow tablet(kTablet, buyButton(kind, true));
        EXPECT_EQ(tablet.button().labelFont().pixelSize(), 22);
    }
}

// `button` as it looked when its label was a QLabel of the title laid out
// in its row: `untitled`, the same kind of button without a title and of
// the same size, under such a label in the button's label font and colour,
// placed between two stretches by a row of the button's margins.
QImage asWithALabelChild(const KitButton& button, KitButton* untitled, const QColor& labelColor)
{
    // The window has the original's size, so the button meets the same screen type. It also owns
    // `untitled`, which is gone on return; the image stays valid by itself.
    ButtonWindow window(button.window()->size(), untitled);
    // Without a title a shrunk button would come out narrower, so the size is forced.
    untitled->setFixedSize(button.size());
    auto* cover = new QWidget(untitled);
    cover->setGeometry(untitled->rect());
    auto* row = new QHBoxLayout(cover);
    // The same 5 pixels on each side make the 10 that the width test adds to a label's width.
    row->setContentsMargins(5, 0, 5, 0);
    row->setSpacing(0);
    row->addStretch();
    auto* label = new QLabel(button.title());
    label->setFont(button.labelFont());
    setTextColor(label, labelColor);
    row->addWidget(label, 0, Qt::AlignVCenter);
    row->addStretch();
    // A child added to a window already on screen stays hidden until it is shown.
    cover->show();
    QCoreApplication::processEvents();
    return untitled->grab().toImage();
}

TEST_F(ButtonsTest, TheLabelIsDrawnWhereAndAsAQLabelOfTheTitleWouldBe)
{
    struct Case {
        const char* title;
        bool isFullWidth;
        bool hasAction;
        // A narrow window squeezes a full-width button below its label; a
        // shrunk button's height follows the window's.
        QSize window;
    };
    // The titles cover a leading space, an ampersand, a tab, right-to-left text and one too long
    // for its window. At 680 the shrunk height is 25.84, so 26, against 27 at 700: the label is
    // centred in an even and an odd height.
    const Case cases[] = {
        {"Buy", true, true, kPhone},          {" View Certificate", false, true, kPhone},
        {"Save & Next", true, false, kPhone}, {"a\ttabbed title", false, true, {400, 680}},
        {"اشتر الآن", true, true, kTablet},   {"Extend the purchase for 6 months", true, true, {120, 700}}};
    for (const ButtonKind& kind : buttonKinds()) {
        for (const Case& c : cases) {
            const QString title = QString::fromUtf8(c.title);
            SCOPED_TRACE(testing::Message()
                         << kind.name << " \"" << c.title << "\" in " << c.window.width() << "x" << c.window.height());
            ButtonWindow window(c.window, kind.make(title, c.isFullWidth, c.hasAction));
            QCoreApplication::processEvents();
            const QImage drawn = window.button().grab().toImage();
            // Both buttons get the same action flag, so a disabled background is compared with a
            // disabled one. The original must still be alive here, as its size, font and title are
            // read.
            EXPECT_TRUE(drawn == asWithALabelChild(window.button(), kind.make(QString(), c.isFullWidth, c.hasAction),
                                                   kind.labelColor));
            EXPECT_TRUE(ts::showsText(&window.window(), title));
        }
    }
}

TEST_F(ButtonsTest, AShrunkButtonIsAsWideAsAQLabelOfItsTitleInsideItsMargins)
{
    const QString titles[] = {
        QStringLiteral("View Invoice"),  QStringLiteral(" View Certificate"), QStringLiteral("Save & Next"),
        QStringLiteral("a\tb"),          QStringLiteral("trailing  "),        QStringLiteral("₹ 499.0"),
        QStringLiteral("مرحبا بالعالم"), QStringLiteral("Two\nlines"),        QString()};
    for (const ButtonKind& kind : buttonKinds()) {
        for (const QSize size : {kPhone, kTablet}) {
            for (const QString& title : titles) {
                SCOPED_TRACE(testing::Message() << kind.name << " \"" << title.toStdString() << "\" in " << size.width()
                                                << "x" << size.height());
                ButtonWindow window(size, kind.make(title, false, true));
                // On a tablet the font changes after showing, so the width is right only once the
                // layout has followed.
                QCoreApplication::processEvents();
                QLabel label(title);
                label.setFont(window.button().labelFont());
                // The 10 is the two side margins of 5, and applies to the empty title as well.
                EXPECT_EQ(window.button().sizeHint().width(), label.sizeHint().width() + 10);
                EXPECT_EQ(window.button().width(), window.button().sizeHint().width());
            }
        }
    }
}

TEST_F(ButtonsTest, APrimaryButtonGivenAHeightKeepsIt)
{
    // 60 differs from both heights expected of a button in this window without one given, 50 and
    // 26, so it can only come from the argument.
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
    // Listens from before the click. Qt does not support exceptions leaving an event handler, so
    // the button has to catch this one and report its what() text, exactly once.
    ts::UncaughtErrors errors;
    ButtonWindow window(kPhone, new SecondaryButton({.onPressed = [] { throw std::runtime_error("tap failed"); },
                                                     .title = QStringLiteral("Retry")}));
    EXPECT_TRUE(ts::clickText(&window.window(), QStringLiteral("Retry")));
    EXPECT_EQ(errors.messages(), std::vector<std::string>{"tap failed"});
}

} // namespace
