#pragma once

#include "app/blocs/subjective_test_attempt/subjective_test_attempt_state.h"
#include "app/ui/observable_value.h"

#include <QString>
#include <QWidget>

#include <functional>

struct SubjectiveTestAttemptResult;

// The student's marked submission of a subjective test, drawn from the
// attempt states of the hosting screen's test: marks and rank, the dates,
// the teacher's remark, the section marks, the answered questions of a
// question-and-answer test and the buttons to the discussion video, the
// solution and the marked answer sheet. Redraws with every state.
class SubjectiveTestResultWidget final : public QWidget {
    Q_OBJECT

public:
    explicit SubjectiveTestResultWidget(ObservableValue<SubjectiveTestAttemptState>& attempt,
                                        QWidget* parent = nullptr);
    Q_DISABLE_COPY_MOVE(SubjectiveTestResultWidget)

    // Whether section `number` (1 to 5) of `result` is shown: its name and
    // its marks are both not blank.
    [[nodiscard]] static bool showSection(const SubjectiveTestAttemptResult& result, int number);

private:
    [[nodiscard]] QWidget* draw(const SubjectiveTestAttemptState& state);
    [[nodiscard]] QWidget* resultCard(const SubjectiveTestAttemptResult& result);
    // Opens `link`, a paper of the result `resultId`, in the PDF viewer.
    [[nodiscard]] std::function<void()> openingPdf(QString resultId, QString link);
};
