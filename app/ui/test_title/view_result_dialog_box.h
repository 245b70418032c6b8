#pragma once

#include "app/blocs/test_series/test_result_data/test_result_data_state.h"
#include "app/models/tests/test_answer_paper.h"
#include "app/models/tests/test_title_data.h"
#include "toolkit/bloc/subscription.h"

#include <QPointer>
#include <QString>
#include <QWidget>

#include <qcoro/qcorotask.h>

#include <memory>
#include <optional>

class QStackedLayout;
struct ComputedTestResult;
struct ConfigurationModel;

namespace tk {
class Navigator;
}

// The dialog that loads a test's result and replaces itself by a result
// screen: the classic one when the remote configuration's
// "TEST_RESULT_NEW_UPDATED_UI" is "0", else the new one. From a test card it
// asks for the stored attempt at once; after a submission it first says the
// test has ended and offers "VIEW RESULT". It follows the app-wide result
// data controller.
//
// Every failure closes it with "No Data Found!"; after a submission the exam
// below goes with it, so no submitted exam is left running.
class ViewResultDialogBox final : public QWidget {
    Q_OBJECT

public:
    struct Inputs {
        QString testId;
        // The submitted paper; none from a test card.
        std::optional<TestAnswerPaper> answerPaper;
        TestTitleData testTitleData;
        bool isAfterSubmission = false;
        QString partialMarking;
        QString questionsUrl;
        QString translationQuestionsUrl;
        QString subjectId;
        QString testSeriesId;
    };

    static inline const QString kNoDataMessage = QStringLiteral("No Data Found!");

    explicit ViewResultDialogBox(Inputs inputs, QWidget* parent = nullptr);
    ~ViewResultDialogBox() override;
    Q_DISABLE_COPY_MOVE(ViewResultDialogBox)

    // What a test card opens the dialog with for `test` of its series and
    // subject.
    [[nodiscard]] static Inputs fromCard(const TestTitleData& test, const QString& seriesId, const QString& subjectId);
    // Shows the dialog for `inputs` on the navigator of `context`.
    static void show(const QWidget* context, Inputs inputs);

    void viewResult();
    void dismiss();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void redraw(const TestResultDataState& state);
    void react(const TestResultDataState& state);
    [[nodiscard]] QCoro::Task<> loadAndOpen(TestResultDataLoaded loaded);
    // Closes the dialog and, after a submission, the exam below it.
    void close(const QString& message);
    static void openResultScreen(tk::Navigator& navigator, const ComputedTestResult& computed,
                                 const ViewResultDialogBox::Inputs& inputs, bool classic, bool topScorers);

    Inputs m_inputs;
    std::unique_ptr<ConfigurationModel> m_configuration;
    QStackedLayout* m_stack = nullptr;
    bool m_requested = false;
    bool m_loading = false;
    bool m_closed = false;
    tk::Subscription m_subscription;
};
