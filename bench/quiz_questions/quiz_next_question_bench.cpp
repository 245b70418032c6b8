// How long the quiz page takes to show the next question of a 100-question
// quiz with maths, every fragment at its final height (the question and four
// options, each in a pooled web view that measures itself), next to a bare
// QStackedWidget switching to a page whose one bare QWebEngineView loads the
// same five fragments as one page with the same bundled KaTeX. Both run in
// this process on the display of $DISPLAY (Xvfb), each in a window of its
// own that stays. Each question is new to both, so no measured height is
// reused. The first moves, which start the web engine's processes and make
// the views, are warm-up; then kRounds pairs run, in alternating order, and
// the last lines printed are "ratio: <median over the pairs of page time /
// bare time>" and its target (3).

#include "app/config/lindmar_flavor_config.h"
#include "app/models/quizzes/quiz_questions_data.h"
#include "app/screens/quiz_questions/quiz_questions_page.h"
#include "app/storage/shared_store.h"
#include "app/ui/test_html_loader.h"
#include "app/web/web_library.h"
#include "bench/best_of.h"
#include "bench/katex_rounds.h"
#include "bench/lindmar_bench_flavor.h"
#include "bench/ratio_report.h"
#include "toolkit/engine/application_setup.h"
#include "toolkit/time/animation.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QVBoxLayout>
#include <QWebEngineView>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <vector>

namespace {

constexpr int kQuestionCount = 100;
constexpr int kWarmUpMoves = 2;
constexpr int kRounds = 15;

// Question `number`'s text and its four options, each new to the height cache.
QStringList fragmentsOf(int number)
{
    const QString n = QString::number(number);
    return {
        QStringLiteral("<p><b>Q%1.</b> The value of \\(\\displaystyle\\int_0^{%1} x^2\\,dx\\) and of "
                       "$$\\sum_{k=1}^{%1} k = \\frac{n(n+1)}{2}$$ gives</p>")
            .arg(n),
        QStringLiteral("\\(\\frac{%1}{3} + \\sqrt{2}\\)").arg(n),
        QStringLiteral("\\(\\frac{1}{2} - e^{i\\pi %1}\\)").arg(n),
        QStringLiteral("$$\\lim_{x \\to %1} \\frac{\\sin x}{x}$$").arg(n),
        QStringLiteral("\\(\\binom{%1}{2} \\cdot \\alpha^2\\)").arg(n),
    };
}

QList<QuizQuestionsData> mathsQuiz()
{
    QList<QuizQuestionsData> questions;
    for (int number = 1; number <= kQuestionCount; ++number) {
        const QStringList parts = fragmentsOf(number);
        questions.append({.id = QString::number(number),
                          .quizId = QStringLiteral("1"),
                          .question = parts.at(0),
                          .option1 = parts.at(1),
                          .option2 = parts.at(2),
                          .option3 = parts.at(3),
                          .option4 = parts.at(4),
                          .answer = QStringLiteral("1"),
                          .correctScore = QStringLiteral("1"),
                          .negativeScore = QStringLiteral("0")});
    }
    return questions;
}

// The quiz page in a window of its own, moved on by its forward arrow.
class QuizWindow {
public:
    QuizWindow()
    {
        m_window.resize(katex_rounds::kWidth, katex_rounds::kWindowHeight);
        auto* column = new QVBoxLayout(&m_window);
        column->setContentsMargins(0, 0, 0, 0);
        m_page = new QuizQuestionsPage({.questions = mathsQuiz(),
                                        .title = QStringLiteral("JEE Main"),
                                        .quiz = std::nullopt,
                                        .showNextSteps = false,
                                        .quizId = QStringLiteral("1")});
        column->addWidget(m_page);
        m_window.show();
        katex_rounds::waitUntil([this] { return standsAtFinalHeights(); });
    }

    // Milliseconds from the forward arrow's tap until the next question's
    // five fragments stand at the heights their views measured.
    double next()
    {
        QElapsedTimer clock;
        clock.start();
        auto* forward = m_page->findChild<QAbstractButton*>(QStringLiteral("Next question"));
        forward->click();
        katex_rounds::waitUntil([this] { return standsAtFinalHeights(); });
        return double(clock.nsecsElapsed()) / 1e6;
    }

private:
    [[nodiscard]] bool standsAtFinalHeights() const
    {
        int shown = 0;
        for (const TestHtmlLoader* loader : m_page->findChildren<TestHtmlLoader*>()) {
            if (!loader->isVisible())
                continue;
            const std::optional<double> height = loader->knownHeight();
            if (!height || loader->height() != int(std::ceil(*height)))
                return false;
            ++shown;
        }
        return shown == 5;
    }

    QWidget m_window;
    QuizQuestionsPage* m_page;
};

// Two pages, each one bare web view; the next question goes into the page not
// shown, which the stack then shows.
class BareWindow {
public:
    BareWindow()
    {
        m_stack.resize(katex_rounds::kWidth, katex_rounds::kWindowHeight);
        for (QWebEngineView* view : m_views) {
            view->resize(katex_rounds::kWidth, katex_rounds::kWindowHeight);
            m_stack.addWidget(view);
        }
        m_stack.show();
    }

    double show(int number)
    {
        QElapsedTimer clock;
        clock.start();
        QWebEngineView* view = m_views[m_shown = 1 - m_shown];
        const QString prefix = QStringLiteral("height %1 ").arg(number);
        view->setHtml(katex_rounds::barePage(fragmentsOf(number), number), katex_rounds::katexFolder());
        m_stack.setCurrentWidget(view);
        katex_rounds::waitUntil([&] { return view->title().startsWith(prefix); });
        view->resize(katex_rounds::kWidth, view->title().mid(prefix.size()).toInt());
        return double(clock.nsecsElapsed()) / 1e6;
    }

private:
    QStackedWidget m_stack;
    QWebEngineView* m_views[2] = {new QWebEngineView, new QWebEngineView};
    int m_shown = 0;
};

} // namespace

int main(int argc, char* argv[])
{
    tk::prepareApplication();
    QApplication application(argc, argv);
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    QTemporaryDir folder;
    (void)useLindmarBenchFlavor(folder);

    (void)webLibrary();
    BareWindow bare;
    // The bare side counts its questions from the far end, so no page it
    // loads is one the quiz page has shown.
    int bareNumber = kQuestionCount + 1000;
    std::printf("first bare page (starts the web engine): %.1f ms\n", bare.show(bareNumber++));
    QElapsedTimer opening;
    opening.start();
    auto quiz = std::make_unique<QuizWindow>();
    std::printf("first question (makes its views): %.1f ms\n", double(opening.nsecsElapsed()) / 1e6);
    for (int warmUp = 0; warmUp < kWarmUpMoves; ++warmUp) {
        (void)bare.show(bareNumber++);
        (void)quiz->next();
    }
    katex_rounds::settle(katex_rounds::kSettleMs);

    const katex_rounds::PairedRounds times = katex_rounds::alternate(
        kRounds, katex_rounds::kSettleMs, [&] { return quiz->next(); }, [&] { return bare.show(bareNumber++); });
    std::printf("quiz page, next question and 4 options at final height: median %.1f ms over %d moves\n",
                medianOf(times.measured), kRounds);
    std::printf("bare QStackedWidget switch to one bare QWebEngineView of the same fragments: median %.1f ms\n",
                medianOf(times.baseline));
    quiz.reset();
    clearWebProfileData();
    printRatio(Ratio::medianOf(times.ratios), 3);
    return 0;
}
