// How long a long question-and-answer test takes from its set-up until every
// question stands at its final height and the frame is painted: the app's
// form (QnaSubjectiveTest: twenty questions, ten of them with maths through
// the pooled KaTeX web views, each over its answer field, every block built
// in one column, its attempt loaded from a loopback API that has none),
// next to one bare QWebEngineView page holding the same twenty fragments
// with the same bundled KaTeX, followed by twenty plain QTextEdit fields, in
// a window of the same size. Both run in this process on the display of
// $DISPLAY (Xvfb), each in a window of its own that stays. A side ends when
// its web views have been given the heights their pages measured and the
// window has painted. The first rounds, which start the web engine and make
// the views, are warm-up; then kRounds pairs run, in alternating order, and
// the last lines printed are "ratio: <median over the pairs of form time /
// bare time>" and its target (3).

#include "app/blocs/subjective_test_attempt/subjective_test_attempt_bloc.h"
#include "app/config/flavor_config.h"
#include "app/config/lindmar_flavor_config.h"
#include "app/screens/subjective_test/qna_subjective_test.h"
#include "app/screens/subjective_test/subjective_attempt_of_test.h"
#include "app/storage/shared_store.h"
#include "app/ui/test_html_loader.h"
#include "app/ui/test_html_widget_selector.h"
#include "app/web/web_library.h"
#include "bench/best_of.h"
#include "bench/katex_rounds.h"
#include "bench/ratio_report.h"
#include "toolkit/engine/application_setup.h"
#include "toolkit/json/json.h"
#include "toolkit/time/animation.h"
#include "tools/loopback-http/fake_http_server.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QScrollArea>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QTimer>
#include <QVBoxLayout>
#include <QWebEngineView>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <vector>

namespace {

constexpr int kWarmUpRounds = 2;
constexpr int kRounds = 7;
constexpr int kQuestions = 20;
constexpr int kWidth = 800;
constexpr int kWindowHeight = 1000;
constexpr int kRoundTimeoutMs = 60000;

// The questions of `round` (a mark keeps the height cache from answering):
// every other one holds maths.
QStringList questions(int round)
{
    QStringList texts;
    for (int number = 1; number <= kQuestions; ++number) {
        const QString mark = QStringLiteral("<!-- round %1 question %2 -->").arg(round).arg(number);
        texts.append(number % 2 == 0
                         ? mark + QStringLiteral("<p><b>Q%1.</b> Show that \\(\\displaystyle\\int_0^1 x^{%1}\\,dx = "
                                                 "\\frac{1}{%2}\\) and explain each step.</p>")
                                      .arg(number)
                                      .arg(number + 1)
                         : mark + QStringLiteral("<p><b>Q%1.</b> Describe, in a few sentences, how a convex lens "
                                                 "forms a real image of an object placed beyond its focus.</p>")
                                      .arg(number));
    }
    return texts;
}

// A window of the benchmark's size holding one scrolled page.
class BenchWindow {
public:
    BenchWindow()
    {
        m_window.resize(kWidth, kWindowHeight);
        auto* layout = new QVBoxLayout(&m_window);
        layout->setContentsMargins(0, 0, 0, 0);
        m_scroll = new QScrollArea;
        m_scroll->setWidgetResizable(true);
        layout->addWidget(m_scroll);
        m_window.show();
    }

    // Shows `page` in place of the page before; the scroll area owns it.
    void show(QWidget* page) { m_scroll->setWidget(page); }
    void paint() { m_window.repaint(); }
    void clear() { delete m_scroll->takeWidget(); }

private:
    QWidget m_window;
    QScrollArea* m_scroll = nullptr;
};

// The app's side: the form of a test whose questions are those of `round`.
class FormSide {
public:
    explicit FormSide(SubjectiveTestAttemptBloc& bloc) : m_bloc(bloc) {}

    double showRound(int round)
    {
        QElapsedTimer clock;
        clock.start();
        m_window.clear();
        m_attempt.reset();
        TestPDFData test;
        test.id = "7203";
        test.time = "30";
        test.responseType = SubjectiveTestResponseType::qna;
        const QStringList texts = questions(round);
        for (int index = 0; index < texts.size(); ++index)
            test.qna.append({.id = QString::number(index + 1), .questionText = texts[index]});
        m_attempt = std::make_unique<SubjectiveAttemptOfTest>(m_bloc, QStringLiteral("7203"));
        auto* form = new QnaSubjectiveTest(*m_attempt, test);
        m_window.show(form);
        katex_rounds::waitUntil(
            [&] {
                const QList<TestHtmlLoader*> loaders = form->findChildren<TestHtmlLoader*>();
                if (loaders.size() != kQuestions / 2 || !form->findChild<QWidget*>(QStringLiteral("qnaCountdown")) ||
                    !form->findChild<QWidget*>(QStringLiteral("qnaCountdown"))->isVisible())
                    return false;
                return std::all_of(loaders.begin(), loaders.end(), [](TestHtmlLoader* loader) {
                    const std::optional<double> measured = loader->knownHeight();
                    return measured && !loader->isSpinnerShown() && loader->height() == int(std::ceil(*measured));
                });
            },
            kRoundTimeoutMs, 20);
        m_window.paint();
        return double(clock.nsecsElapsed()) / 1e6;
    }

    void close()
    {
        m_window.clear();
        m_attempt.reset();
    }

private:
    SubjectiveTestAttemptBloc& m_bloc;
    std::unique_ptr<SubjectiveAttemptOfTest> m_attempt;
    BenchWindow m_window;
};

// The baseline: one web view with the twenty fragments, then twenty plain
// text fields.
class BareSide {
public:
    double showRound(int round)
    {
        QElapsedTimer clock;
        clock.start();
        m_window.clear();
        auto* page = new QWidget;
        auto* column = new QVBoxLayout(page);
        auto* view = new QWebEngineView;
        column->addWidget(view);
        for (int field = 0; field < kQuestions; ++field)
            column->addWidget(new QTextEdit);
        column->addStretch();
        m_window.show(page);
        const QString prefix = QStringLiteral("height %1 ").arg(round);
        view->setHtml(katex_rounds::barePage(questions(round), round), katex_rounds::katexFolder());
        katex_rounds::waitUntil([&] { return view->title().startsWith(prefix); }, kRoundTimeoutMs, 20);
        view->setFixedHeight(view->title().mid(prefix.size()).toInt());
        m_window.paint();
        return double(clock.nsecsElapsed()) / 1e6;
    }

    void close() { m_window.clear(); }

private:
    BenchWindow m_window;
};

} // namespace

int main(int argc, char* argv[])
{
    tk::prepareApplication();
    QApplication application(argc, argv);
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    tk::setAnimationsEnabled(false);
    const QTemporaryDir folder;
    SharedStore::useFileForTesting(folder.filePath(QStringLiteral("preferences.sqlite")));
    FlavorConfig& config = buildLindmarFlavorConfig([](QList<NavDrawerItem> items) { return items; }, {});
    // The attempt comes from a loopback API that holds none, so the form
    // shows at once.
    ts::FakeHttpServer server;
    server.on("GET", QStringLiteral("/api/get/getsubjectivetestattempt"),
              ts::FakeReply::json({{"status", 200}, {"result", nullptr}}));
    config.baseUrl = server.url(QStringLiteral("api/")).toString();
    config.baseUrlAlias = config.baseUrl;

    (void)webLibrary();
    SubjectiveTestAttemptBloc bloc{NetworkHelper()};
    BareSide bare;
    FormSide form(bloc);
    int round = 0;
    std::printf("first bare page (starts the web engine): %.1f ms\n", bare.showRound(round++));
    std::printf("first form (makes its views): %.1f ms\n", form.showRound(round++));
    for (int warmUp = 1; warmUp < kWarmUpRounds; ++warmUp) {
        (void)bare.showRound(round++);
        (void)form.showRound(round++);
    }
    katex_rounds::settle(katex_rounds::kSettleMs);

    const katex_rounds::PairedRounds rounds = katex_rounds::alternate(
        kRounds, katex_rounds::kSettleMs, [&] { return form.showRound(round++); },
        [&] { return bare.showRound(round++); });
    std::printf("form of %d questions at final height, painted: median %.1f ms over %d rounds\n", kQuestions,
                medianOf(rounds.measured), kRounds);
    std::printf("bare QWebEngineView of the same fragments and %d QTextEdit fields: median %.1f ms over %d rounds\n",
                kQuestions, medianOf(rounds.baseline), kRounds);
    // The pages go before their profile.
    form.close();
    bare.close();
    clearWebProfileData();
    printRatio(Ratio::medianOf(rounds.ratios), 3);
    return 0;
}
