#pragma once

#include <QString>
#include <QWidget>

class QPlainTextEdit;

// The dialog in which the candidate types the answer of a typed-answer
// question: a field of 6 to 25 lines, "Cancel" and "Save". Unless letters
// are allowed (a CTET test), ASCII letters are taken out as they are typed;
// digits, signs, spaces and other scripts stay. "Save" with a text that is
// not blank records it, as typed, for question `pageIndex` + 1 and closes
// the dialog; a blank text leaves it open.
class SubjectiveQuestionInputDialog final : public QWidget {
    Q_OBJECT

public:
    SubjectiveQuestionInputDialog(const QString& answer, int pageIndex, bool lettersAllowed, QWidget* parent = nullptr);
    Q_DISABLE_COPY_MOVE(SubjectiveQuestionInputDialog)

    // At least kWidth wide: the dialog takes the width its content asks for.
    [[nodiscard]] QSize sizeHint() const override;
    static constexpr int kWidth = 360;

    [[nodiscard]] QPlainTextEdit* editor() const { return m_editor; }
    void save();
    void cancel();

private:
    void filterLetters();

    QPlainTextEdit* m_editor;
    int m_pageIndex;
    bool m_lettersAllowed;
};

// Opens the dialog on the navigator nearest to `context`; a tap outside
// closes it.
void showSubjectiveQuestionInputDialog(const QWidget* context, const QString& answer, int pageIndex,
                                       bool lettersAllowed);
