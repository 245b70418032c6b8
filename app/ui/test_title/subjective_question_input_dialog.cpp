/*
 * Edits a typed answer in a dialog and records it only when Save is pressed. The editor's text is
 * the only draft: save() reads it, tells the paper bloc and the attempted bloc, then closes the
 * dialog, while cancel() closes it and tells neither. When letters are not allowed,
 * filterLetters() cleans the text at the start and after every edit, so save() need not check for
 * them.
 */
#include "app/ui/test_title/subjective_question_input_dialog.h"

#include "app/blocs/test_series/is_attempted/is_attempted_bloc.h"
#include "app/blocs/test_series/test_paper_bloc/test_paper_bloc.h"
#include "app/ui/primary_button.h"
#include "toolkit/navigation/route.h"
#include "toolkit/overlay/dialog_route.h"
#include "toolkit/provider/provider_scope.h"

#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QSignalBlocker>
#include <QTextCursor>
#include <QVBoxLayout>

#include <cmath>

namespace {

constexpr int kTypedAnswerMinLines = 6;
constexpr int kTypedAnswerMaxLines = 25;
constexpr tk::Color kCancelGrey{0xFF9E9E9E};
constexpr tk::Color kSaveOrange{0xFFFF9800};

// Height that shows the given number of lines, with frame and document margin counted at top and
// bottom. With a line spacing of 16, a frame of 1 and a margin of 4, six lines need 6 * 16 + 2 * 5
// = 106 pixels.
int editorHeight(const QPlainTextEdit& edit, int lines)
{
    const int frame = 2 * (edit.frameWidth() + int(std::ceil(edit.document()->documentMargin())));
    return lines * edit.fontMetrics().lineSpacing() + frame;
}

void closeDialog(const QWidget* content)
{
    // Pops only while this dialog is the current route; otherwise the pop would close whatever
    // lies on top of it.
    if (tk::Route* route = tk::Route::of(content); route && route->isCurrent())
        route->navigator()->pop();
}

} // namespace

SubjectiveQuestionInputDialog::SubjectiveQuestionInputDialog(const QString& answer, int pageIndex, bool lettersAllowed,
                                                             QWidget* parent)
    : QWidget(parent), m_editor(new QPlainTextEdit), m_pageIndex(pageIndex), m_lettersAllowed(lettersAllowed)
{
    setObjectName(QStringLiteral("SubjectiveQuestionInputDialog"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(20, 20, 20, 20);
    column->setSpacing(16);
    m_editor->setPlaceholderText(QStringLiteral("Write your answer"));
    m_editor->setPlainText(answer);
    m_editor->setMinimumHeight(editorHeight(*m_editor, kTypedAnswerMinLines));
    m_editor->setMaximumHeight(editorHeight(*m_editor, kTypedAnswerMaxLines));
    // The hint only suggests a keyboard to the input method. Pasted text and a hardware keyboard
    // pass it by, which is why the filter below is needed as well.
    m_editor->setInputMethodHints(lettersAllowed ? Qt::ImhMultiLine : Qt::ImhFormattedNumbersOnly);
    if (!lettersAllowed) {
        // The stored answer was set before the connection, so it is filtered once by hand.
        filterLetters();
        connect(m_editor, &QPlainTextEdit::textChanged, this, [this] { filterLetters(); });
    }
    column->addWidget(m_editor);

    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(12);
    buttons->addWidget(new PrimaryButton(
        {.onPressed = [this] { cancel(); }, .title = QStringLiteral("Cancel"), .backgroundColor = kCancelGrey}));
    buttons->addWidget(new PrimaryButton(
        {.onPressed = [this] { save(); }, .title = QStringLiteral("Save"), .backgroundColor = kSaveOrange}));
    column->addLayout(buttons);
    m_editor->setFocus();
}

void SubjectiveQuestionInputDialog::filterLetters()
{
    static const QRegularExpression kAsciiLetter(QStringLiteral("[A-Za-z]"));
    const QString text = m_editor->toPlainText();
    if (!text.contains(kAsciiLetter))
        return;
    // The cursor stays after what was typed before it, letters left out.
    const int cursor = m_editor->textCursor().position();
    // With "1a2b" and the cursor at 3, one letter stands before it, so the cursor goes to 2 in
    // "12".
    const int removedBefore = int(text.left(cursor).count(kAsciiLetter));
    QString filtered = text;
    filtered.remove(kAsciiLetter);
    // Keeps setPlainText() from raising textChanged and calling this method again.
    const QSignalBlocker quiet(m_editor);
    m_editor->setPlainText(filtered);
    QTextCursor moved = m_editor->textCursor();
    // setPlainText() puts the cursor at the start, so it has to be set again.
    moved.setPosition(cursor - removedBefore);
    m_editor->setTextCursor(moved);
}

void SubjectiveQuestionInputDialog::save()
{
    const QString text = m_editor->toPlainText();
    // An answer of nothing but white space is not recorded and the dialog stays open. Any other
    // text is saved as typed, outer spaces included.
    if (text.trimmed().isEmpty())
        return;
    // Pages count from 0 and questions from 1, so page 4 records question 5.
    const qint64 number = m_pageIndex + 1;
    // The text travels as an option that is already selected and marked as typed, so it fits the
    // event used for choosing options.
    const Option typed{.option = text,
                       .optionImage = QString(),
                       .optionNumber = 2,
                       .optionval = text,
                       .selected = true,
                       .isSubjectiveAnswer = true};
    tk::read<TestPaperBloc>(this).add(UpdateOptionEvent{.questionNumber = number,
                                                        .optionNumber = 2,
                                                        .selected = true,
                                                        .kind = UpdateOptionEvent::kChoose,
                                                        .typedAnswer = typed});
    // Both blocs are looked up through this widget, so they are told before the dialog closes.
    tk::read<IsAttemptedBloc>(this).add(MarkQuestionAsAttempted{.questionNumber = number, .attempted = true});
    m_editor->clearFocus();
    closeDialog(this);
}

void SubjectiveQuestionInputDialog::cancel()
{
    closeDialog(this);
}

// A click outside the dialog dismisses it without save(), so the draft is lost as with Cancel.
void showSubjectiveQuestionInputDialog(const QWidget* context, const QString& answer, int pageIndex,
                                       bool lettersAllowed)
{
    (void)tk::showDialog(context, new SubjectiveQuestionInputDialog(answer, pageIndex, lettersAllowed),
                         {.barrierDismissible = true, .cornerRadius = 12});
}

QSize SubjectiveQuestionInputDialog::sizeHint() const
{
    // Asks for at least kWidth; the zero leaves the height to the layout.
    return QWidget::sizeHint().expandedTo(QSize(kWidth, 0));
}
