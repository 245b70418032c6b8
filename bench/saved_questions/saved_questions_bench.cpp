// What the saved-question cards cost over bare rows: 200 saved questions,
// each a SavedQuestionCard (number, bookmark, source line, the question's
// HTML) in the list the saved-questions screen shows, made and scrolled
// from top to bottom with a painted frame at every step, against 200 QLabel
// rows with the same rich text in the same LazyList. Both run on the
// offscreen platform at the same window size; each side takes the best of
// several runs. The last lines are the ratio of the two and its target.

#include "app/config/flavor_config.h"
#include "app/models/configuration/configuration_model.h"
#include "app/ui/lazy_list.h"
#include "app/ui/saved_question_card.h"
#include "bench/ratio_report.h"
#include "bench/train_question_text.h"
#include "toolkit/engine/application_setup.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QScrollBar>

#include <algorithm>
#include <cstdio>
#include <limits>
#include <memory>

namespace {

constexpr int kQuestions = 200;
constexpr int kRuns = 5;
constexpr int kScrollStep = 300;
const QSize kWindow(420, 900);

QList<QuestionDetails> savedQuestions()
{
    QList<QuestionDetails> questions;
    for (int i = 0; i < kQuestions; ++i) {
        QuestionDetails question;
        question.questionId = QStringLiteral("q%1").arg(i);
        question.questionNumber = i + 1;
        question.question = trainQuestionText(i);
        question.testId = QStringLiteral("301");
        question.testSeriesId = QStringLiteral("7");
        question.testSeriesTitle = QStringLiteral("Banking Mock Series");
        question.testTitle = QStringLiteral("Mock Test %1").arg(i / 20 + 1);
        questions.append(question);
    }
    return questions;
}

// Makes the list with `row`, then scrolls it to its end a step at a time,
// painting every step; the time taken.
qint64 buildAndScroll(const LazyList::ItemBuilder& row)
{
    QElapsedTimer timer;
    timer.start();
    auto list = std::make_unique<LazyList>(kQuestions, row, Axis::Vertical, false);
    list->resize(kWindow);
    list->show();
    list->repaint();
    QCoreApplication::processEvents();
    QScrollBar* bar = list->verticalScrollBar();
    while (bar->value() < bar->maximum() || list->builtCount() < kQuestions) {
        bar->setValue(bar->value() + kScrollStep);
        QCoreApplication::processEvents();
        list->repaint();
        if (bar->value() >= bar->maximum() && list->builtCount() >= kQuestions)
            break;
    }
    const qint64 elapsed = timer.nsecsElapsed();
    if (list->builtCount() != kQuestions)
        qFatal("the list made %lld of %d rows", static_cast<long long>(list->builtCount()), kQuestions);
    return elapsed;
}

qint64 bestOf(const LazyList::ItemBuilder& row)
{
    qint64 best = std::numeric_limits<qint64>::max();
    for (int run = 0; run < kRuns; ++run)
        best = std::min(best, buildAndScroll(row));
    return best;
}

} // namespace

int main(int argc, char* argv[])
{
    tk::prepareApplication();
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QApplication application(argc, argv);
    FlavorConfig& config = FlavorConfig::create({});
    ConfigurationModel configuration;
    configuration.testRemoteConfig.ENABLE_TEST_BOOKMARK = QStringLiteral("1");
    config.remoteAppConfig = configuration;
    const QList<QuestionDetails> questions = savedQuestions();
    config.savedQuestionsList = questions;

    const qint64 cardsTime = bestOf([&questions](int index) -> QWidget* {
        return new SavedQuestionCard({.question = questions.at(index), .onOpen = {}, .onRemove = {}, .index = index});
    });
    const qint64 labelsTime = bestOf([&questions](int index) -> QWidget* {
        auto* label = new QLabel(questions.at(index).question);
        label->setWordWrap(true);
        label->setTextFormat(Qt::RichText);
        return label;
    });

    std::printf("questions: %d, window %dx%d\n", kQuestions, kWindow.width(), kWindow.height());
    std::printf("saved-question cards: %.1f ms\n", double(cardsTime) / 1e6);
    std::printf("plain labels: %.1f ms\n", double(labelsTime) / 1e6);
    printRatio(Ratio::of(cardsTime, labelsTime), 3);
    return 0;
}
