#pragma once

#include <QString>
#include <QWidget>

class InputField;

// The password asked before a protected test: "Password", a masked field
// and "Submit". The stored password is deciphered only on Submit, compared
// with the trimmed entry in constant time and wiped at once; it is never
// logged. A right password closes the dialog with true; a wrong one shows
// "Invalid Password" and the dialog stays for another try. The check is the
// app's own: the server does not see it.
class TestPasswordDialog final : public QWidget {
    Q_OBJECT

public:
    static inline const QString kInvalidPassword = QStringLiteral("Invalid Password");
    static inline const QString kUnreadablePassword =
        QStringLiteral("The password of this test could not be read. Please try again later.");

    explicit TestPasswordDialog(QString encryptedPassword, QWidget* parent = nullptr);
    Q_DISABLE_COPY_MOVE(TestPasswordDialog)

    [[nodiscard]] InputField* field() const { return m_field; }
    void submit();

    // Whether two texts hold the same bytes, taking as long whatever their
    // first difference.
    [[nodiscard]] static bool sameSecret(const QByteArray& left, const QByteArray& right);

private:
    QString m_encrypted;
    InputField* m_field;
};
