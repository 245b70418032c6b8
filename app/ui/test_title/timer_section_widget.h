#pragma once

#include "app/models/tests/test_answer_paper.h"
#include "toolkit/bloc/subscription.h"

#include <QPointer>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

class AttemptJournal;
class CountdownRing;
class ExamCountdown;
class QLabel;
class QToolButton;
class QuestionNumberBloc;
class QuorvelTimer;
class TestPaperBloc;
class TranslationQuestionBloc;
struct ExamClockRecord;

// The timer bar at the top of the exam: the ring, the countdown and the
// test's title, the translation switch and the menu. It counts down the
// whole test, or each section on its own when the test times its sections;
// when a section's time runs out it moves to the next section's first
// question, and when the last time runs out it opens the forced submission.
// It answers the submission marker with the seconds left.
//
// Every second it redraws only its own texts and notes the countdown in the
// answer journal; a journal resumed after a restart has the time the app
// was down deducted (unless the countdown was paused), measured on network
// time. A time text that does not read shows a message and Back instead.
class TimerSectionWidget final : public QWidget {
public:
    // What the bar works with, from the exam screen.
    struct Exam {
        TestPaperBloc& paperBloc;
        QuestionNumberBloc& questionNumberBloc;
        TranslationQuestionBloc& translationBloc;
        // Null: the countdown is not kept.
        AttemptJournal* journal = nullptr;
        // Opens the side panel.
        std::function<void()> openEndDrawer;
        // Shows page `page` (question page + 1) of the exam's pager.
        std::function<void(qint64 page)> jumpToPage;
        // Opens the submission dialog that the student cannot dismiss.
        std::function<void()> openForcedSubmission;
        // Leaves the exam, from the bar's error state.
        std::function<void()> back;
    };

    static inline const QString kTimeErrorMessage =
        QStringLiteral("The time of this test could not be read, so the test cannot be timed.");

    TimerSectionWidget(Exam exam, const QString& title, const QString& showPause, TestAnswerPaper paper,
                       QWidget* parent = nullptr);
    ~TimerSectionWidget() override;
    Q_DISABLE_COPY_MOVE(TimerSectionWidget)

    // The attempt is submitted: the countdown stops for good and opens no
    // submission.
    void stop();

    // Hours, minutes and seconds, each at least two digits ("100:00:00").
    [[nodiscard]] static QString countdownText(qint64 seconds);

    // For the exam screen's tests and the benchmark.
    [[nodiscard]] bool hasTimeError() const { return !m_countdown; }
    [[nodiscard]] QString shownCountdown() const;
    [[nodiscard]] qint64 remainingSeconds() const;
    [[nodiscard]] bool isRunning() const;
    [[nodiscard]] CountdownRing* ring() const { return m_ring; }
    [[nodiscard]] QToolButton* translationSwitch() const { return m_translation; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void buildBar(const QString& title, bool pausable);
    void buildError();
    void followControllers();
    void tick();
    void togglePause();
    void redraw();
    void noteClock();
    void checkExpiry();
    void expire();
    void followQuestion(qint64 number);
    void showTranslationSwitch(bool offered);
    // Deducts the time the app was down since `note` once network time is known.
    void deductDowntime(ExamClockRecord note);

    Exam m_exam;
    TestAnswerPaper m_paper;
    QList<qint64> m_sectionsQuestionCount;
    QStringList m_testSectionsId;
    bool m_isTestRestricted = false;
    qint64 m_totalTimeSeconds = 0;
    bool m_translated = false;
    bool m_stopped = false;
    std::unique_ptr<ExamCountdown> m_countdown;
    std::unique_ptr<QuorvelTimer> m_timer;
    CountdownRing* m_ring = nullptr;
    QLabel* m_countdownLabel = nullptr;
    QLabel* m_titleLabel = nullptr;
    QToolButton* m_translation = nullptr;
    QString m_title;
    int m_titleWidth = 0;
    tk::Subscription m_paperSubscription;
    tk::Subscription m_questionSubscription;
    tk::Subscription m_translationSubscription;
};
