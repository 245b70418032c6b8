// What an expanded answer tab costs over bare rows: 100 incorrect questions
// of one section, the tab made, its tile expanded and scrolled from top to
// bottom with a painted frame at every step, against 100 QLabel rows with
// the same rich text in a scroll area. Both run on the offscreen platform
// at the same window size; each side takes the best of several runs. The
// last line is the ratio of the two.

#include "app/config/flavor_config.h"
#include "app/models/configuration/configuration_model.h"
#include "app/screens/test_series/test_results/answers_summary_tab.h"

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

QString questionText(int index)
{
    return QStringLiteral("<p><b>Q%1.</b> A train covers <i>%2 km</i> in 3 hours. What is its average speed in "
                          "km/h? Choose the closest value.</p>")
        .arg(index + 1)
        .arg(120 + index);
}

AnswersSummaryTab::QuestionsByTitle incorrectQuestions()
{
    QList<QuestionDetails> questions;
    for (int i = 0; i < kQuestions; ++i) {
        QuestionDetails question;
        question.questionId = QStringLiteral("q%1").arg(i);
        question.questionNumber = i + 1;
        question.question = questionText(i);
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

qint64 bestOf(const std::function<std::unique_ptr<QScrollArea>()>& make, const std::function<void(QScrollArea&)>& check)
{
    qint64 best = std::numeric_limits<qint64>::max();
    for (int run = 0; run < kRuns; ++run) {
        QElapsedTimer timer;
        timer.start();
        std::unique_ptr<QScrollArea> area = make();
        scrollToEnd(*area);
        best = std::min(best, timer.nsecsElapsed());
        check(*area);
    }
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

    const qint64 tabTime = bestOf(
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
    const qint64 labelsTime = bestOf(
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
