#pragma once

#include "app/config/style/input_decoration.h"
#include "app/config/style/text_style.h"
#include "app/ui/keyboard_type.h"

#include <QList>
#include <QString>
#include <QWidget>

#include <functional>
#include <optional>

class QLabel;
class QLineEdit;
class QToolButton;
class QValidator;

// The app's one-line text input: an outlined box (corners of 8, a 1-pixel
// line: D4D4D4, 843CD3 while focused, red while an error is set) with the
// hint at size 15 and an error line under it. A field given no keyboard type
// is a password field: it starts with its text hidden and has an eye at its
// end that shows and hides it.
//
// The text lives in lineEdit(), which callers read and set as they would a
// text controller's; the field itself is the focus handle (setFocus()).
class InputField final : public QWidget {
    Q_OBJECT

public:
    struct Properties {
        std::optional<QString> hintText;
        // None makes a password field.
        std::optional<KeyboardType> keyboardType;
        // The most characters accepted (none or below 1: no limit); no
        // counter is shown.
        std::optional<int> maxLength;
        // Off: no input and no selection.
        bool enabled = true;
        // A tap focuses the field and scrolls the nearest scroll area so that
        // the field's top edge is at the top of its view, over 300 ms.
        bool scrollIntoViewOnTap = false;
        // Return pressed in the field.
        std::function<void()> onSubmit;
        // Every change the user makes, with the new text.
        std::function<void(const QString&)> onChanged;
        // Filters for typed text, all of which must accept it; taken over.
        QList<QValidator*> inputFormatters;
        // Replaces the outlined look by a plain underlined field showing
        // only the hint: no error line and no eye.
        std::optional<InputDecoration> decoration;
        // Of the typed text and the hint.
        std::optional<TextStyle> style;
        // Set (even to a blank text), it draws the error line around the
        // box; a text that is not blank also shows in red under it.
        std::optional<QString> errorText;
    };

    explicit InputField(Properties properties, QWidget* parent = nullptr);
    ~InputField() override;
    Q_DISABLE_COPY_MOVE(InputField)

    [[nodiscard]] QLineEdit* lineEdit() const { return m_edit; }
    [[nodiscard]] QString text() const;
    // Whether a password field hides its text now; always false for others.
    [[nodiscard]] bool enablePassword() const { return m_enablePassword; }
    // Draws the error line around an outlined box, or takes it away, for a
    // caller that shows its error text elsewhere.
    void setErrorShown(bool shown);
    [[nodiscard]] bool errorShown() const { return m_hasError; }
    // The eye of a password field, or null.
    [[nodiscard]] QToolButton* passwordToggle() const { return m_toggle; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void togglePassword();
    void showPasswordState();
    void scrollIntoView();

    bool m_outlined;
    bool m_hasError;
    bool m_scrollIntoViewOnTap;
    bool m_enablePassword;
    QLineEdit* m_edit;
    QToolButton* m_toggle = nullptr;
    QLabel* m_errorLine = nullptr;
    QWidget* m_box;
};
