#pragma once

#include <QList>
#include <QString>
#include <QWidget>

class QLineEdit;

// A code input of a few boxes, one digit each, spread over at most 300
// pixels. Only digits go in; typing a digit moves to the next box, Backspace
// in an empty box steps back and clears the one before, and a pasted text
// fills the boxes with its digits from the box it lands in. Arrow keys move
// between the boxes.
class PinCodeField final : public QWidget {
    Q_OBJECT

public:
    explicit PinCodeField(int length = 4, QWidget* parent = nullptr);
    Q_DISABLE_COPY_MOVE(PinCodeField)

    // The digits of the boxes in order, up to the first empty box.
    [[nodiscard]] QString text() const;
    // Fills the boxes from the first with the digits of `code`; what does
    // not fit is dropped.
    void setText(const QString& code);
    [[nodiscard]] const QList<QLineEdit*>& boxes() const { return m_boxes; }
    // Red borders and digits while a refused code is shown.
    void setErrorLook(bool on);
    [[nodiscard]] bool hasErrorLook() const { return m_errorLook; }

Q_SIGNALS:
    void textChanged(const QString& code);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void fillFrom(int box, const QString& typed);
    void focusBox(int box);

    QList<QLineEdit*> m_boxes;
    bool m_errorLook = false;
};
