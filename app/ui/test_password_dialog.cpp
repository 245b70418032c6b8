/*
 * Asks for a test's password and checks it locally. The field's own submit and the button both
 * lead to submit(), which deciphers the stored text afresh on each try and compares it as UTF-8
 * through sameSecret. An unreadable or wrong password shows a message and leaves the dialog open;
 * a match pops it with true.
 */
#include "app/ui/test_password_dialog.h"

#include "app/helpers/cipher_error.h"
#include "app/helpers/security.h"
#include "app/helpers/ui_helper_messages.h"
#include "app/ui/input_field.h"
#include "app/ui/label_with_input.h"
#include "app/ui/primary_button.h"
#include "app/ui/text_style_apply.h"
#include "toolkit/navigation/navigator.h"

#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Overwrites the characters first, since clearing alone would let the buffer go with them still in
// it.
void wipe(QString& text)
{
    std::fill(text.begin(), text.end(), QChar(u'\0'));
    text.clear();
}

void wipe(QByteArray& bytes)
{
    std::fill(bytes.begin(), bytes.end(), '\0');
    bytes.clear();
}

} // namespace

TestPasswordDialog::TestPasswordDialog(QString encryptedPassword, QWidget* parent)
    : QWidget(parent), m_encrypted(std::move(encryptedPassword))
{
    setObjectName(QStringLiteral("TestPasswordDialog"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(24, 20, 24, 20);
    column->setSpacing(12);
    auto* title = new QLabel(QStringLiteral("Password"));
    title->setTextFormat(Qt::PlainText);
    applyTextStyle(title, {.color = tk::Color(0xFF212121), .fontSize = 18, .fontWeight = 600});
    column->addWidget(title);
    auto* input = new LabelWithInput({.label = QStringLiteral("Password"),
                                      .onSubmit = [this] { submit(); },
                                      .hintText = QStringLiteral("Enter your password")});
    m_field = input->inputField();
    column->addWidget(input);
    auto* send = new PrimaryButton({.onPressed = [this] { submit(); }, .title = QStringLiteral("Submit")});
    send->setObjectName(QStringLiteral("passwordSubmit"));
    column->addWidget(send);
}

bool TestPasswordDialog::sameSecret(const QByteArray& left, const QByteArray& right)
{
    const qsizetype length = std::max(left.size(), right.size());
    // A length difference must count by itself: the shorter side is read as zeros, so "a" and "a"
    // followed by a zero byte would otherwise match.
    unsigned difference = left.size() == right.size() ? 0U : 1U;
    for (qsizetype index = 0; index < length; ++index) {
        const auto a = static_cast<unsigned char>(index < left.size() ? left.at(index) : 0);
        const auto b = static_cast<unsigned char>(index < right.size() ? right.at(index) : 0);
        // Differences are gathered without leaving the loop early, so "abc" against "xbc" takes
        // three rounds, as does "abc" against "abx".
        difference |= unsigned(a ^ b);
    }
    return difference == 0;
}

void TestPasswordDialog::submit()
{
    QString expected;
    try {
        expected = Security::decrypt(m_encrypted);
    } catch (const CipherError&) {
        UIHelper::showMessage(this, kUnreadablePassword);
        return;
    }
    QString entered = m_field->text().trimmed();
    QByteArray expectedBytes = expected.toUtf8();
    QByteArray enteredBytes = entered.toUtf8();
    const bool same = sameSecret(expectedBytes, enteredBytes);
    // Wiping comes before the result is looked at, so both outcomes pass through it.
    wipe(expected);
    wipe(entered);
    wipe(expectedBytes);
    wipe(enteredBytes);
    if (!same) {
        UIHelper::showMessage(this, kInvalidPassword);
        return;
    }
    m_field->lineEdit()->clear();
    tk::Navigator::of(this).pop(true);
}
