#pragma once

#include <QSet>
#include <QString>
#include <QWidget>

#include <qcoro/qcorotask.h>

#include <functional>
#include <memory>

class QVBoxLayout;
struct TestAnswerPaper;
struct TestPaperLoaded;

namespace tk {
class Subscription;
}

// The exam's side panel, sliding in from the trailing edge: the legend, one
// collapsible entry per section with its progress, its counts (marked,
// attempted, unattempted) and its grid of numbered question circles, then
// "Submit Section" (only while sections are locked) and "Submit Test". It
// follows the paper controller; the per-second time updates change nothing
// it shows, and the entries keep whether they are open across answers.
class TestEndDrawer final : public QWidget {
    Q_OBJECT

public:
    struct Hooks {
        // The test's "attempt_mandatory" switch text.
        QString attemptMandatory;
        // Closes the panel.
        std::function<void()> close;
        // The exam's move to question k.
        std::function<void(qint64 number)> moveTo;
        // Opens the submission the student asked for.
        std::function<void()> submitTest;
    };

    explicit TestEndDrawer(Hooks hooks, QWidget* parent = nullptr);
    ~TestEndDrawer() override;
    Q_DISABLE_COPY_MOVE(TestEndDrawer)

    // Marked, attempted and unattempted questions of a section, and its
    // progress: (attempted + marked) / (all three), 0 when attempted plus
    // unattempted is 0.
    struct Counts {
        qint64 marked = 0;
        qint64 attempted = 0;
        qint64 unattempted = 0;
        [[nodiscard]] double progress() const;
        friend bool operator==(const Counts&, const Counts&) = default;
    };
    [[nodiscard]] static Counts countsOf(const QList<qint64>& states);

    // The question circles' taps and the section submission, as the panel
    // makes them.
    void tapQuestion(qint64 number);
    QCoro::Task<> confirmSubmitSection();
    void toggleSection(qsizetype index);

private:
    void paperChanged();
    void showLoaded(const TestPaperLoaded& loaded);
    void showStatus(QWidget* status);
    [[nodiscard]] QWidget* sectionEntry(const TestAnswerPaper& paper, qsizetype index);
    [[nodiscard]] qint64 currentNumber() const;

    Hooks m_hooks;
    QVBoxLayout* m_column;
    QWidget* m_content = nullptr;
    std::unique_ptr<TestAnswerPaper> m_paper;
    QSet<qsizetype> m_expanded;
    std::unique_ptr<tk::Subscription> m_subscription;
};
