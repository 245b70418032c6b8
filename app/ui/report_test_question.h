#pragma once

#include "app/models/tests/question_details.h"

#include <QString>
#include <QWidget>

class QButtonGroup;
class QPlainTextEdit;

// The dialog in which the candidate reports a faulty question: one of three
// issues, an optional note, and "Submit", which sends the user, the test,
// the question and the issue to the server. The note stays on the device:
// the report carries only those four values. A report the server took or
// refused closes the dialog with a message; a failed request leaves it open
// for another try.
class ReportTestQuestionDialog final : public QWidget {
    Q_OBJECT

public:
    // The issues offered, as they are shown and sent.
    static inline const QStringList kIssues = {QStringLiteral("Wrong Question"), QStringLiteral("Formatting Issue"),
                                               QStringLiteral("Other")};

    ReportTestQuestionDialog(QuestionDetails question, QString testId, QWidget* parent = nullptr);
    Q_DISABLE_COPY_MOVE(ReportTestQuestionDialog)

    // At least kWidth wide: the dialog takes the width its content asks for.
    [[nodiscard]] QSize sizeHint() const override;
    static constexpr int kWidth = 360;

    // The chosen issue; empty until one is chosen.
    [[nodiscard]] QString issue() const;
    [[nodiscard]] QPlainTextEdit* moreInfo() const { return m_moreInfo; }

private:
    void submit();

    QuestionDetails m_question;
    QString m_testId;
    QButtonGroup* m_issues;
    QPlainTextEdit* m_moreInfo;
};

// Opens the report dialog for `question` of test `testId` on the navigator
// nearest to `context`.
void showReportTestQuestionDialog(const QWidget* context, const QuestionDetails& question, const QString& testId);
