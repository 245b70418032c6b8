/*
 * Checks two inputs of the registration form: a field that is either free text or a choice from a
 * list, and a row of single-digit boxes for a code. The first writes its result to a string owned
 * by the caller, named the controller, so the tests compare what stands in the line edit with what
 * has reached that string. The second moves the focus from box to box as digits come in, so its
 * test needs an active window and sends its keys to whichever box has the focus.
 */
#include "app/ui/additional_registration_field_widget.h"
#include "app/ui/input_field.h"
#include "app/ui/pin_code_field.h"
#include "tests/app/ui/flavor_fixture.h"
#include "tests/support/qt_printers.h"

#include <QApplication>
#include <QClipboard>
#include <QCompleter>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

namespace {

using RegistrationInputsTest = FlavorTest;

TEST_F(RegistrationInputsTest, ListModeOffersTheOptionsContainingTheTrimmedText)
{
    // The typed text is trimmed and letter case is ignored, so "delhi " finds both Delhi and New
    // Delhi, in list order. The options themselves are handed back untouched: " Goa " keeps its
    // spaces. Empty text offers the whole list, and a text with no match offers nothing.
    const QStringList options = {QStringLiteral("Delhi"), QStringLiteral("New Delhi"), QStringLiteral(" Goa ")};
    struct Case {
        const char* typed;
        QStringList offered;
    };
    const std::vector<Case> cases = {
        {"", options},
        {"delhi ", {QStringLiteral("Delhi"), QStringLiteral("New Delhi")}},
        {"new", {QStringLiteral("New Delhi")}},
        {"GOA", {QStringLiteral(" Goa ")}},
        {"pune", {}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.typed);
        EXPECT_EQ(AdditionalRegistrationFieldWidget::matchingOptions(options, QString::fromUtf8(test.typed)),
                  test.offered);
    }
}

TEST_F(RegistrationInputsTest, AFieldWithoutALabelShowsNothingAndLeavesItsControllerEmpty)
{
    QString value;
    QWidget form;
    // The field is put in a form that is then shown. Showing a parent shows its children too, so a
    // field that stays invisible must have hidden itself.
    auto* field = new AdditionalRegistrationFieldWidget({.controller = &value}, &form);
    form.show();
    EXPECT_FALSE(field->isVisible());
    EXPECT_EQ(field->inputField(), nullptr);
    EXPECT_TRUE(value.isEmpty());
}

TEST_F(RegistrationInputsTest, FreeTextModeEditsTheController)
{
    // Declared before the field, which holds a pointer to it, so that the string outlives the
    // widget.
    QString value = QStringLiteral("B.Tech");
    AdditionalRegistrationFieldWidget field({.label = QStringLiteral("Program"), .controller = &value});
    QLineEdit* edit = field.inputField()->lineEdit();
    EXPECT_EQ(edit->text(), QStringLiteral("B.Tech"));
    EXPECT_EQ(edit->placeholderText(), QStringLiteral("Enter Program"));
    QTest::keyClicks(edit, QStringLiteral(" II"));
    EXPECT_EQ(value, QStringLiteral("B.Tech II"));
}

TEST_F(RegistrationInputsTest, OnlyAChosenOptionReachesTheControllerAndSurvivesARebuild)
{
    QString value;
    QStringList chosen;
    AdditionalRegistrationFieldWidget field({.label = QStringLiteral("City"),
                                             .isList = true,
                                             .controller = &value,
                                             .options = {QStringLiteral("Delhi"), QStringLiteral("New Delhi")},
                                             .onChosen = [&chosen](const QString& option) { chosen.append(option); }});
    field.show();
    QLineEdit* edit = field.inputField()->lineEdit();
    QTest::keyClicks(edit, QStringLiteral("new"));
    EXPECT_TRUE(value.isEmpty()) << "typed, not chosen";
    QCompleter* completer = field.findChild<QCompleter*>();
    ASSERT_TRUE(completer);
    // Typing "new" leaves one option to offer, New Delhi.
    ASSERT_EQ(completer->completionModel()->rowCount(), 1);
    // Emitting the signal stands for the user picking an entry, without having to open the popup.
    Q_EMIT completer->activated(QStringLiteral("New Delhi"));
    EXPECT_EQ(value, QStringLiteral("New Delhi"));
    EXPECT_EQ(chosen, QStringList{QStringLiteral("New Delhi")});

    // These keys make the text differ from the chosen option. At the rebuild the edit is cleared,
    // but the controller keeps the option chosen last.
    QTest::keyClicks(edit, QStringLiteral(" East"));
    field.setOptions({QStringLiteral("Delhi"), QStringLiteral("New Delhi")});
    EXPECT_TRUE(edit->text().isEmpty()) << "typed text that was not chosen goes at a rebuild";
    EXPECT_EQ(value, QStringLiteral("New Delhi"));

    QString none;
    AdditionalRegistrationFieldWidget empty({.label = QStringLiteral("State"), .isList = true, .controller = &none});
    QTest::keyClicks(empty.inputField()->lineEdit(), QStringLiteral("Kerala"));
    EXPECT_TRUE(none.isEmpty()) << "no options: nothing typed reaches the controller";
}

// Keys go where the focus is, as a user's do.
void typeAtFocus(const QString& keys)
{
    // The focus is looked up anew for each key, because a box that takes a digit passes the focus
    // on to the next.
    for (const QChar key : keys)
        QTest::keyClicks(QApplication::focusWidget(), QString(key));
}

TEST_F(RegistrationInputsTest, ThePinBoxesTakeDigitsStepBackAndFillFromAPaste)
{
    PinCodeField pin;
    pin.show();
    // Key focus works only in an active window, and the keys below go wherever the focus is.
    QApplication::setActiveWindow(&pin);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&pin));
    QSignalSpy changes(&pin, &PinCodeField::textChanged);
    const QList<QLineEdit*>& boxes = pin.boxes();
    ASSERT_EQ(boxes.size(), 4);
    boxes[0]->setFocus();
    // The 1 goes into the first box and the 2 into the second; the a and the minus sign are
    // refused and do not move the focus, which ends on the third box.
    typeAtFocus(QStringLiteral("1a-2"));
    EXPECT_EQ(pin.text(), QStringLiteral("12")) << "letters and signs never go in";
    EXPECT_TRUE(boxes[2]->hasFocus());

    // The third box is empty, so the key acts on the second: its 2 is removed and the focus goes
    // there.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backspace);
    EXPECT_EQ(pin.text(), QStringLiteral("1")) << "an empty box steps back and clears the one before";
    EXPECT_TRUE(boxes[1]->hasFocus());

    QApplication::clipboard()->setText(QStringLiteral(" 98-76 5"));
    // The pasted text holds the digits 98765. The first four replace what was in the boxes,
    // including the 1 left from typing, and the 5 has no box to go to.
    QTest::keySequence(boxes[0], QKeySequence::Paste);
    EXPECT_EQ(pin.text(), QStringLiteral("9876")) << "the digits fill the boxes; what does not fit goes";
    EXPECT_EQ(changes.constLast().constFirst().toString(), QStringLiteral("9876"));

    // A text shorter than the row must also empty the boxes it does not reach, or the old 6 would
    // stay in the last one.
    pin.setText(QStringLiteral("12"));
    EXPECT_EQ(pin.text(), QStringLiteral("12"));
    EXPECT_TRUE(boxes[3]->text().isEmpty());
}

} // namespace
