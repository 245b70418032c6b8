/*
 * Drives the text input and its labelled wrapper the way a user does, with keys and clicks, and
 * checks what they show, what they accept and what they report. Tests that type or scroll place
 * the field in an app window first, while those about initial state look at a bare widget.
 * Callbacks write to variables declared before the field, or throw on purpose. The scroll test
 * alone uses a fake clock, with animations turned on, to look at the movement halfway.
 */
#include "app/ui/input_field.h"
#include "app/ui/label_with_input.h"

#include "tests/app/ui/flavor_fixture.h"
#include "tests/support/fake_clock.h"
#include "tests/support/uncaught_errors.h"
#include "tests/support/widget_lookup.h"
#include "tests/toolkit/runtime/app_window.h"
#include "toolkit/navigation/navigator.h"
#include "toolkit/navigation/page_route.h"
#include "toolkit/time/animation.h"

#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

using namespace std::chrono_literals;

using InputFieldTest = FlavorTest;

// Leaving out the keyboard type is what makes a password field. The toggle flips both
// enablePassword() and the echo mode, and a second click flips them back. A field given one of the
// three types below has no toggle at all.
TEST_F(InputFieldTest, AFieldWithoutAKeyboardTypeHidesItsTextBehindAnEyeToggle)
{
    InputField password({.hintText = QStringLiteral("Password")});
    ASSERT_TRUE(password.enablePassword());
    EXPECT_EQ(password.lineEdit()->echoMode(), QLineEdit::Password);
    ASSERT_NE(password.passwordToggle(), nullptr);

    password.passwordToggle()->click();
    EXPECT_FALSE(password.enablePassword());
    EXPECT_EQ(password.lineEdit()->echoMode(), QLineEdit::Normal);
    password.passwordToggle()->click();
    EXPECT_EQ(password.lineEdit()->echoMode(), QLineEdit::Password);

    for (const KeyboardType type : {KeyboardType::text, KeyboardType::phone, KeyboardType::emailAddress}) {
        InputField plain({.keyboardType = type});
        EXPECT_FALSE(plain.enablePassword());
        EXPECT_EQ(plain.lineEdit()->echoMode(), QLineEdit::Normal);
        EXPECT_EQ(plain.passwordToggle(), nullptr);
    }
}

TEST_F(InputFieldTest, OnlyAnErrorTextThatIsNotBlankTakesALine)
{
    // Unset, empty and blank error texts must each leave only the hint showing, so that no empty
    // line takes up room under the field.
    const std::pair<std::optional<QString>, QStringList> cases[] = {
        {std::nullopt, {}},
        {QString(), {}},
        {QStringLiteral("  "), {}},
        {QStringLiteral("Too many"), {QStringLiteral("Too many")}},
    };
    for (const auto& [errorText, errorLines] : cases) {
        InputField field(
            {.hintText = QStringLiteral("0"), .keyboardType = KeyboardType::number, .errorText = errorText});
        EXPECT_EQ(ts::shownTexts(&field), QStringList{QStringLiteral("0")} + errorLines);
    }
}

TEST_F(InputFieldTest, TypingIsFilteredLimitedAndReported)
{
    ts::AppWindow app;
    QStringList changes;
    int submits = 0;
    auto* field = new InputField(
        {.hintText = QStringLiteral("Count"),
         .keyboardType = KeyboardType::number,
         .maxLength = 2,
         .onSubmit = [&submits] { ++submits; },
         .onChanged = [&changes](const QString& text) { changes << text; },
         .inputFormatters = {new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d*")))}});
    (void)app.navigator().push(tk::pageRoute(field));

    // Of the keys 4, x, 2 and 7, the validator refuses the x and the limit of two characters
    // refuses the 7. Refused keys report nothing, which leaves two changes, "4" and "42".
    ASSERT_TRUE(ts::typeInto(&app.window(), QStringLiteral("Count"), QStringLiteral("4x27")));
    EXPECT_EQ(field->text(), QStringLiteral("42"));
    EXPECT_EQ(changes, (QStringList{QStringLiteral("4"), QStringLiteral("42")}));
    // A change made by the program is not the user's.
    field->lineEdit()->setText(QStringLiteral("7"));
    // Still the two typed changes: the "7" set by the program adds none.
    EXPECT_EQ(changes.size(), 2);
    QTest::keyClick(field->lineEdit(), Qt::Key_Return);
    EXPECT_EQ(submits, 1);
}

TEST_F(InputFieldTest, ACallbackThatThrowsIsReportedNotPassedOn)
{
    // Collects what the callbacks throw, so it must be in place before the first key is pressed.
    ts::UncaughtErrors errors;
    ts::AppWindow app;
    auto* field = new InputField({.hintText = QStringLiteral("Name"),
                                  .keyboardType = KeyboardType::name,
                                  .onSubmit = [] { throw std::runtime_error("submit failed"); },
                                  .onChanged = [](const QString&) { throw std::runtime_error("change failed"); }});
    (void)app.navigator().push(tk::pageRoute(field));

    ASSERT_TRUE(ts::typeInto(&app.window(), QStringLiteral("Name"), QStringLiteral("A")));
    QTest::keyClick(field->lineEdit(), Qt::Key_Return);
    // The typed letter stays although the change callback threw. The messages come in the order of
    // the events: the key first, then Return.
    EXPECT_EQ(field->text(), QStringLiteral("A"));
    EXPECT_EQ(errors.messages(), (std::vector<std::string>{"change failed", "submit failed"}));
}

TEST_F(InputFieldTest, ADisabledFieldTakesNoInput)
{
    InputField field({.keyboardType = KeyboardType::text, .enabled = false});
    EXPECT_FALSE(field.lineEdit()->isEnabled());
}

TEST_F(InputFieldTest, ATapScrollsTheFieldToTheTopOfItsScrollAreaOverThreeHundredMilliseconds)
{
    // Declared before the window, so that the scroll animation started later runs on this clock.
    ts::FakeClock clock;
    ts::AppWindow app({400, 600});
    auto* area = new QScrollArea;
    auto* form = new QWidget;
    auto* column = new QVBoxLayout(form);
    // 700 pixels above the field put it below the fold of a window 600 high, so there is something
    // to scroll. The same space after it leaves the bar enough range to bring the field right to
    // the top.
    column->addSpacing(700);
    auto* field = new InputField({.keyboardType = KeyboardType::name, .scrollIntoViewOnTap = true});
    column->addWidget(field);
    column->addSpacing(700);
    area->setWidget(form);
    area->setWidgetResizable(true);
    (void)app.navigator().push(tk::pageRoute(area));
    QScrollBar* bar = area->verticalScrollBar();
    ASSERT_EQ(bar->value(), 0);
    // The page is in place; the scroll is to take its time.
    tk::setAnimationsEnabled(true);

    // The click is sent straight to the line edit, so it arrives although the field is out of
    // view.
    QTest::mouseClick(field->lineEdit(), Qt::LeftButton);
    EXPECT_EQ(app.window().focusWidget(), field->lineEdit());
    // The field's offset within the form is also the bar value that puts the field at the top of
    // the area.
    const int fieldTop = field->mapTo(form, QPoint(0, 0)).y();
    // Half of the 300 ms: the bar must be strictly between start and goal, which rules out both a
    // jump and a late start.
    clock.advance(150ms);
    EXPECT_GT(bar->value(), 0);
    EXPECT_LT(bar->value(), fieldTop);
    // The second half completes the 300 ms, and the bar must stand exactly at the field.
    clock.advance(150ms);
    EXPECT_EQ(bar->value(), fieldTop);
}

TEST_F(InputFieldTest, LabelWithInputShowsItsCaptionUnlessHidden)
{
    LabelWithInput shown({.label = QStringLiteral("Name"), .hintText = QStringLiteral("Enter your name")});
    EXPECT_EQ(ts::shownTexts(&shown), (QStringList{QStringLiteral("Name"), QStringLiteral("Enter your name")}));
    // No keyboard type: the input hides what is typed.
    EXPECT_TRUE(shown.inputField()->enablePassword());

    // Hiding the label removes only the caption. The other settings still have to reach the inner
    // field, as the length limit and the keyboard type show.
    LabelWithInput hidden({.label = QStringLiteral("Name"),
                           .hideLabel = true,
                           .hintText = QStringLiteral("Enter your name"),
                           .keyboardType = KeyboardType::name,
                           .maxLength = 30});
    EXPECT_EQ(ts::shownTexts(&hidden), QStringList{QStringLiteral("Enter your name")});
    EXPECT_EQ(hidden.inputField()->lineEdit()->maxLength(), 30);
    EXPECT_FALSE(hidden.inputField()->enablePassword());
}

} // namespace
