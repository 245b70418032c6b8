// What an expanded answer tab costs over bare rows: 100 incorrect questions
// of one section, the tab made, its tile expanded and scrolled from top to
// bottom with a painted frame at every step, against 100 QLabel rows with
// the same rich text in a scroll area. Both run on the offscreen platform
// at the same window size; each side takes the best of several runs. The
// last line is the ratio of the two.

#include "app/config/flavor_config.h"
#include "app/models/configuration/configuration_model.h"
#include "app/screens/test_series/test_results/answers_summary_tab.h"
#include "bench/best_of.h"
#include "bench/train_question_text.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <limits>
#include <memory>

namespace {

constexpr int kQuestions = 100;
constexpr int kRuns = 5;
constexpr int kScrollStep = 300;
const QSize kWindow(420, 900);

AnswersSummaryTab::QuestionsByTitle incorrectQuestions()
{
    QList<QuestionDetails> questions;
    for (int i = 0; i < kQuestions; ++i) {
        QuestionDetails question;
        question.questionId = QStringLiteral("q%1").arg(i);
        question.questionNumber = i + 1;
        question.question = trainQuestionText(i);
        question.answer = QStringLiteral("2");
        questions.append(question);
    }
    AnswersSummaryTab::QuestionsByTitle map;
    map.put(QStringLiteral("Quantitative Aptitude"), questions);
    return map;
}

// Scrolls `area` to its end a step at a time, painting every step.
void scrollToEnd(QScrollArea& area)
{
    area.resize(kWindow);
    area.show();
    area.repaint();
    QCoreApplication::processEvents();
    QScrollBar* bar = area.verticalScrollBar();
    do {
        bar->setValue(bar->value() + kScrollStep);
        QCoreApplication::processEvents();
        area.repaint();
        QCoreApplication::processEvents();
    } while (bar->value() < bar->maximum());
}

// The best time of making an area with `make`, scrolling it to its end and
// checking it with `check` (not timed).
qint64 timeScrolling(const std::function<std::unique_ptr<QScrollArea>()>& make,
                     const std::function<void(QScrollArea&)>& check)
{
    std::unique_ptr<QScrollArea> last;
    const qint64 best = bestOf(kRuns, [&] {
        last = make();
        scrollToEnd(*last);
    });
    check(*last);
    return best;
}

} // namespace

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QApplication application(argc, argv);
    // No stored configuration is read: the switches stay off.
    FlavorConfig::create({}).remoteAppConfig = ConfigurationModel();
    const AnswersSummaryTab::QuestionsByTitle questions = incorrectQuestions();

    const qint64 tabTime = timeScrolling(
        [&questions] {
            auto tab = std::make_unique<AnswersSummaryTab>(
                AnswersSummaryTab::Properties{.questions = questions, .kind = AnswerSummaryType::incorrect});
            tab->setExpanded(0, true);
            return std::unique_ptr<QScrollArea>(std::move(tab));
        },
        [](QScrollArea& area) {
            if (static_cast<AnswersSummaryTab&>(area).renderedRowCount() != kQuestions)
                qFatal("the tab made %d of %d rows", static_cast<AnswersSummaryTab&>(area).renderedRowCount(),
                       kQuestions);
        });
    const qint64 labelsTime = timeScrolling(
        [&questions] {
            auto area = std::make_unique<QScrollArea>();
            area->setWidgetResizable(true);
            auto* column = new QWidget;
            auto* layout = new QVBoxLayout(column);
            for (const QuestionDetails& question : questions.entries().front().second) {
                auto* label = new QLabel(question.question);
                label->setWordWrap(true);
                label->setTextFormat(Qt::RichText);
                layout->addWidget(label);
            }
            area->setWidget(column);
            return area;
        },
        [](QScrollArea&) {});

    std::printf("questions: %d, window %dx%d\n", kQuestions, kWindow.width(), kWindow.height());
    std::printf("incorrect tab, expanded: %.1f ms\n", double(tabTime) / 1e6);
    std::printf("plain labels: %.1f ms\n", double(labelsTime) / 1e6);
    std::printf("ratio: %.2f\n", double(tabTime) / double(labelsTime));
    return 0;
}
