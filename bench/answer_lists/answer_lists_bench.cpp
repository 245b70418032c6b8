// What an expanded answer tab costs over bare rows: 100 incorrect questions
// of one section, from making the tab and expanding its tile to its first
// painted frame, against 100 QLabel rows with the same rich text in a plain
// scroll area to theirs. Both run on the offscreen platform at the same
// window size; each side takes the median of several runs after warm-up
// runs. The last lines are the ratio of the two and its target.

#include "app/config/flavor_config.h"
#include "app/models/configuration/configuration_model.h"
#include "app/screens/test_series/test_results/answers_summary_tab.h"
#include "bench/best_of.h"
#include "bench/ratio_report.h"
#include "bench/train_question_text.h"
#include "toolkit/engine/application_setup.h"

#include <QApplication>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include <cstdio>
#include <functional>
#include <memory>

namespace {

constexpr int kQuestions = 100;
constexpr int kWarmUps = 3;
constexpr int kRuns = 15;
constexpr int kScrolledRuns = 5;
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

// Shows `area` at the window size, lets it lay out and paints its frame.
void paintFirstFrame(QScrollArea& area)
{
    area.resize(kWindow);
    area.show();
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    area.repaint();
}

// Scrolls `area` from its first frame to its end a step at a time,
// painting every step; a lazy list makes its rows on the way.
void scrollToEnd(QScrollArea& area)
{
    QScrollBar* bar = area.verticalScrollBar();
    while (bar->value() < bar->maximum()) {
        bar->setValue(bar->value() + kScrollStep);
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        area.repaint();
    }
}

using MakeArea = std::function<std::unique_ptr<QScrollArea>()>;
using CheckArea = std::function<void(QScrollArea&)>;

// The median time of making an area with `make` and painting its first
// frame, checked with `check` (not timed) after every run.
qint64 timeFirstFrame(const MakeArea& make, const CheckArea& check)
{
    return medianOf(kWarmUps, kRuns, [&] {
        std::unique_ptr<QScrollArea> area = make();
        paintFirstFrame(*area);
        check(*area);
    });
}

// The median time of making an area, painting its first frame and
// scrolling it to its end, checked with `check` after every run.
qint64 timeScrolledToEnd(const MakeArea& make, const CheckArea& check)
{
    return medianOf(1, kScrolledRuns, [&] {
        std::unique_ptr<QScrollArea> area = make();
        paintFirstFrame(*area);
        scrollToEnd(*area);
        check(*area);
    });
}

} // namespace

int main(int argc, char* argv[])
{
    tk::prepareApplication();
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QApplication application(argc, argv);
    // No stored configuration is read: the switches stay off.
    FlavorConfig::create({}).remoteAppConfig = ConfigurationModel();
    const AnswersSummaryTab::QuestionsByTitle questions = incorrectQuestions();

    const MakeArea makeTab = [&questions] {
        auto tab = std::make_unique<AnswersSummaryTab>(
            AnswersSummaryTab::Properties{.questions = questions, .kind = AnswerSummaryType::incorrect});
        tab->setExpanded(0, true);
        return std::unique_ptr<QScrollArea>(std::move(tab));
    };
    const MakeArea makeLabels = [&questions] {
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
    };
    // The tab's frames must show questions with their text, not stand-ins.
    const auto rowsWithText = [](QScrollArea& area) {
        const auto& tab = static_cast<AnswersSummaryTab&>(area);
        const int rows = tab.renderedRowCount();
        if (rows == 0 || rows != tab.findChildren<QWidget*>(QStringLiteral("answerRow")).size())
            qFatal("the tab shows %d rows with their text", rows);
        return rows;
    };
    const CheckArea nothing = [](QScrollArea&) {};

    const qint64 tabTime = timeFirstFrame(makeTab, [&](QScrollArea& area) { (void)rowsWithText(area); });
    const qint64 labelsTime = timeFirstFrame(makeLabels, nothing);
    const qint64 tabScrolledTime = timeScrolledToEnd(makeTab, [&](QScrollArea& area) {
        if (rowsWithText(area) != kQuestions)
            qFatal("the tab scrolled to its end made only some of its rows");
    });
    const qint64 labelsScrolledTime = timeScrolledToEnd(makeLabels, nothing);

    std::printf("questions: %d, window %dx%d, median of %d runs after %d warm-ups\n", kQuestions, kWindow.width(),
                kWindow.height(), kRuns, kWarmUps);
    std::printf("incorrect tab, expanded, to its first frame: %.1f ms\n", double(tabTime) / 1e6);
    std::printf("plain labels to their first frame: %.1f ms\n", double(labelsTime) / 1e6);
    std::printf("scrolled on to the end, %d px a step: tab %.1f ms, labels %.1f ms (%.2f times)\n", kScrollStep,
                double(tabScrolledTime) / 1e6, double(labelsScrolledTime) / 1e6,
                double(tabScrolledTime) / double(labelsScrolledTime));
    printRatio(Ratio::of(tabTime, labelsTime), 3);
    return 0;
}
