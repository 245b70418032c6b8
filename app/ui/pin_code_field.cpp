/*
 * Takes a digit code through a row of one-character line edits that act as one input. Key presses
 * are caught in the event filter before a box sees them, while edits that come by another way
 * arrive through textEdited; both end in setting boxes, moving the focus and emitting textChanged
 * with the whole code. The boxes themselves hold the code, so there is no second copy to keep in
 * step.
 */
#include "app/ui/pin_code_field.h"

#include "toolkit/async/uncaught_error.h"

#include <QApplication>
#include <QClipboard>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>

namespace {

constexpr int kPinMaxWidth = 300;
constexpr int kPinBoxSide = 50;
constexpr int kPinTextSize = 20;

// With the error look the focused box keeps the red border and only gets thicker; otherwise focus
// turns it blue.
QString pinBoxStyle(bool error)
{
    const QString border = error ? QStringLiteral("#F44336") : QStringLiteral("#9E9E9E");
    const QString text = error ? QStringLiteral("#F44336") : QStringLiteral("black");
    return QStringLiteral("QLineEdit { border: 1px solid %1; border-radius: 6px;"
                          " font-size: %2px; background: white; color: %3; }"
                          "QLineEdit:focus { border: 2px solid %4; }")
        .arg(border)
        .arg(kPinTextSize)
        .arg(text, error ? border : QStringLiteral("#2196F3"));
}

// Compares with '0' to '9' rather than asking QChar::isDigit, so digits of other scripts are
// dropped as well. "12-3 4" gives "1234".
QString digitsOf(const QString& text)
{
    QString digits;
    for (const QChar c : text)
        if (c >= u'0' && c <= u'9')
            digits.append(c);
    return digits;
}

} // namespace

PinCodeField::PinCodeField(int length, QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("pinCodeField"));
    setMaximumWidth(kPinMaxWidth);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    for (int i = 0; i < length; ++i) {
        auto* box = new QLineEdit;
        box->setObjectName(QStringLiteral("pinBox%1").arg(i));
        box->setAlignment(Qt::AlignCenter);
        box->setFixedSize(kPinBoxSide, kPinBoxSide);
        box->setInputMethodHints(Qt::ImhDigitsOnly);
        box->setStyleSheet(pinBoxStyle(false));
        box->installEventFilter(this);
        // Keys are taken in eventFilter; what still edits a box (its menu's
        // paste, an input method) fills the boxes from it.
        connect(box, &QLineEdit::textEdited, this,
                [this, i](const QString& typed) { tk::guarded([&] { fillFrom(i, typed); }); });
        m_boxes.append(box);
        row->addWidget(box);
        if (i + 1 < length)
            row->addStretch();
    }
}

// Stops at a gap instead of closing it: boxes holding 1, 2, nothing, 4 give "12", so a code of
// full length means that no box is empty.
QString PinCodeField::text() const
{
    QString code;
    for (const QLineEdit* box : m_boxes) {
        if (box->text().isEmpty())
            break;
        code.append(box->text());
    }
    return code;
}

void PinCodeField::setText(const QString& code)
{
    for (QLineEdit* box : std::as_const(m_boxes))
        box->clear();
    fillFrom(0, code);
}

void PinCodeField::setErrorLook(bool on)
{
    m_errorLook = on;
    for (QLineEdit* box : std::as_const(m_boxes))
        box->setStyleSheet(pinBoxStyle(on));
}

// Clears the box first, as after a textEdited it already holds the raw input. With four boxes,
// "12a34" landing in box 2 puts 1 and 2 into boxes 2 and 3, drops the rest and leaves the focus on
// box 3. Boxes past the last digit keep what they had. QLineEdit::setText does not emit
// textEdited, so this does not call itself again.
void PinCodeField::fillFrom(int box, const QString& typed)
{
    const QString digits = digitsOf(typed);
    m_boxes[box]->clear();
    int next = box;
    for (const QChar digit : digits) {
        if (next >= m_boxes.size())
            break;
        m_boxes[next++]->setText(QString(digit));
    }
    focusBox(std::min(next, int(m_boxes.size()) - 1));
    Q_EMIT textChanged(text());
}

// `box` must be a valid index; callers clamp it. The content is selected so that the next edit
// replaces the digit instead of adding a second one.
void PinCodeField::focusBox(int box)
{
    m_boxes[box]->setFocus();
    m_boxes[box]->selectAll();
}

bool PinCodeField::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return QWidget::eventFilter(watched, event);
    const int box = m_boxes.indexOf(static_cast<QLineEdit*>(watched));
    if (box < 0)
        return QWidget::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    bool handled = false;
    tk::guarded([&] {
        const QString typed = key->text();
        if (key->matches(QKeySequence::Paste)) {
            fillFrom(box, QApplication::clipboard()->text());
        } else if (typed.size() == 1 && typed[0] >= u'0' && typed[0] <= u'9') {
            m_boxes[box]->setText(typed);
            focusBox(std::min(box + 1, int(m_boxes.size()) - 1));
            Q_EMIT textChanged(text());
        } else if (key->key() == Qt::Key_Backspace) {
            // A filled box is emptied and keeps the focus; an empty one passes the deletion to its
            // left neighbour. With 1, 2 and an empty box 2 focused, Backspace clears box 1. Box 0
            // has no neighbour and stays put.
            const int cleared = m_boxes[box]->text().isEmpty() ? std::max(box - 1, 0) : box;
            m_boxes[cleared]->clear();
            focusBox(cleared);
            Q_EMIT textChanged(text());
        } else if (key->key() == Qt::Key_Left) {
            focusBox(std::max(box - 1, 0));
        } else if (key->key() == Qt::Key_Right) {
            focusBox(std::min(box + 1, int(m_boxes.size()) - 1));
        } else if (typed.isEmpty() || !typed[0].isPrint()) {
            // Keys without printable text, such as Tab, Enter or a lone Shift, leave `handled`
            // false and go on to the box, so focus changes and shortcuts still work.
            return;
        }
        // Letters and signs never reach a box.
        handled = true;
    });
    return handled || QWidget::eventFilter(watched, event);
}
