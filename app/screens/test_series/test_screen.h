#pragma once

#include "app/blocs/test_series/test_paper_bloc/test_paper_state.h"
#include "app/models/tests/test_title_data.h"
#include "app/ui/test_title/question_page_controller.h"
#include "toolkit/widgets/screen.h"

#include <QPointer>
#include <QString>

#include <qcoro/qcorotask.h>

#include <memory>
#include <optional>

class ConfirmSubmissionDialogBox;
class ExamNavigation;
class QuestionPageView;
class TestEndDrawer;
class TimerSectionWidget;
struct ConfigurationModel;
struct ExamStep;
struct TestAnswerPaper;

namespace tk {
class ChildSlot;
class Subscription;
} // namespace tk

// The exam: the timer bar, the section tabs, the question pager and the
// bottom controls, with the side panel (TestEndDrawer) sliding in from the
// trailing edge. It owns no answers: the attempt lives in the app-wide
// paper, question-number, attempted-flag and translation controllers, which
// it sends events and follows. A test whose journal holds an unfinished
// attempt resumes it (the paper controller reads the journal).
//
// The layout is made for the first loaded paper and kept: the timer bar and
// the pager follow the controllers themselves, the tabs and the bottom
// controls are redrawn for every answer and move, never for the per-second
// time updates. A start that fails shows its text with Retry and Back, so
// nobody is left behind a spinner.
class TestScreen final : public tk::Screen {
    Q_OBJECT

public:
    // `configuration` is the cached remote configuration; `testMakerRequest`
    // the generation request of a test-maker test (with "from_test_maker").
    TestScreen(TestTitleData test, QString subjectId, const ConfigurationModel& configuration,
               std::optional<tk::Json> testMakerRequest = std::nullopt, QWidget* parent = nullptr);
    ~TestScreen() override;
    Q_DISABLE_COPY_MOVE(TestScreen)

    // Goes to question `number`: the pager first, then the current number.
    void moveToQuestion(qint64 number);

    // The controls, as a tap makes them.
    void tapPrevious();
    void tapNext();
    void tapSaveAndNext();
    void tapClearResponse();
    void tapSectionTab(qsizetype index);

    // The submission dialog as "Submit Test" (normal) and the last time
    // running out (forced) open it.
    void openSubmission(bool forced);

    void openEndDrawer();
    void closeEndDrawer();
    [[nodiscard]] bool isEndDrawerOpen() const;

    [[nodiscard]] TestEndDrawer* endDrawer() const { return m_drawer; }
    // Null until the first paper has come.
    [[nodiscard]] TimerSectionWidget* timerBar() const { return m_exam ? m_timerBar : nullptr; }
    [[nodiscard]] QuestionPageView* pager() const { return m_exam ? m_pager : nullptr; }
    [[nodiscard]] const QuestionPageController& pageController() const { return m_pageController; }

protected:
    [[nodiscard]] QWidget* build() override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // Whether a back request may close the screen: while the exam runs, the
    // student's answer to the question.
    QCoro::Task<bool> confirmLeaving();
    void initializeTest();
    void react(const TestPaperState& state);
    [[nodiscard]] QWidget* body(const TestPaperState& state, QWidget* current);
    [[nodiscard]] QWidget* examLayout(const TestAnswerPaper& paper);
    [[nodiscard]] QWidget* errorPanel(const QString& message);
    [[nodiscard]] QWidget* sectionTabBar(const TestAnswerPaper& paper);
    [[nodiscard]] QWidget* bottomControlPanel(const TestAnswerPaper& paper);
    void redrawControls();
    void follow(const ExamStep& step);
    // The rules over `paper` for this test, with the attempted flags when
    // the move reads them.
    [[nodiscard]] ExamNavigation navigationOver(const TestAnswerPaper& paper, bool withFlags) const;
    [[nodiscard]] qint64 currentNumber() const;
    [[nodiscard]] QList<bool> attemptedFlags() const;
    [[nodiscard]] std::optional<TestAnswerPaper> loadedPaper() const;
    void placeDrawer();

    TestTitleData m_test;
    QString m_subjectId;
    std::unique_ptr<ConfigurationModel> m_configuration;
    std::optional<tk::Json> m_testMakerRequest;
    QuestionPageController m_pageController;
    QPointer<QWidget> m_exam;
    // Parts of m_exam, valid while it is.
    TimerSectionWidget* m_timerBar = nullptr;
    QuestionPageView* m_pager = nullptr;
    QPointer<tk::ChildSlot> m_tabSlot;
    QPointer<tk::ChildSlot> m_controlSlot;
    QWidget* m_scrim = nullptr;
    TestEndDrawer* m_drawer = nullptr;
    // The submission dialog while it is open.
    QPointer<ConfirmSubmissionDialogBox> m_submission;
    std::unique_ptr<tk::Subscription> m_paperListener;
    std::unique_ptr<tk::Subscription> m_numberListener;
};
