// Opens the result parts of an attempt against the local platform: the
// three answer tabs, the analysis cards and the answer summary, each on a
// tab of one window.
//
//   result_parts_demo [--origin http://127.0.0.1:PORT] [--pictures DIR]
//
// Without --origin it starts lindmar-platform from its own folder. The
// attempt is made on the device from the platform's demo paper (the first
// question answered right, the second wrong, the others left), scored as
// the result screens score it; the analysis comes from the platform's
// "Test_Series/get_test_analysis_url" and the document it names. With
// --pictures it saves one picture per tab there and ends; otherwise the
// window stays open.

#include "app/api/network_helper.h"
#include "app/blocs/test_result/test_result_bloc.h"
#include "app/config/flavor_config.h"
#include "app/config/placeholder_screens.h"
#include "app/config/screen_factories.h"
#include "app/helpers/test_helper.h"
#include "app/main/feature_controllers.h"
#include "app/models/configuration/configuration_model.h"
#include "app/models/tests/test_title_data.h"
#include "app/screens/test_series/new_test_result/answer_summary.h"
#include "app/screens/test_series/new_test_result/compare_with_toppers.h"
#include "app/screens/test_series/new_test_result/mark_distribution.h"
#include "app/screens/test_series/new_test_result/rank_predictor.h"
#include "app/screens/test_series/test_results/answers_summary_tab.h"
#include "app/storage/shared_store.h"
#include "app/ui/widget_colors.h"
#include "tests/support/platform_process.h"
#include "toolkit/async/detach.h"
#include "toolkit/async/uncaught_error.h"
#include "toolkit/engine/application_setup.h"
#include "toolkit/navigation/navigator.h"
#include "toolkit/navigation/page_route.h"
#include "toolkit/provider/provider_scope.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QLabel>
#include <QScrollArea>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QVBoxLayout>

#include <qcoro/qcorotask.h>

#include <cstdio>
#include <memory>
#include <optional>

namespace {

// The wait between showing a tab and taking its picture. It is spent once per tab, so the five
// tabs need at least 5 × 1500 = 7500 ms.
constexpr int kDemoSettleMs = 1500;

// The query naming the demo test under `key`; made outside the coroutine,
// whose frame the compiler cannot build from a braced JSON list.
tk::Json demoTestQuery(const char* key)
{
    tk::Json query = tk::Json::object();
    // Only the key varies between the calls: the section list is asked for under "test_title_id",
    // the analysis under "test_id". The id matches the one given to the answer paper and the tabs.
    query[key] = "501";
    return query;
}

// What the tabs are built from. `result` is scored on the device, while the rest is fetched.
// `analysis` stays empty when its request fails, and `analysisError` then holds the reason.
struct DemoAttempt {
    TestHelper result;
    QList<TestQuestionSolution> solutions;
    QList<TestQuestionSolution> translationSolutions;
    std::optional<TestResultModel> analysis;
    QString analysisError;
};

// Takes `origin` by value so that the coroutine's frame owns it across every suspension. A failure
// of the paper, section or solution requests leaves as an exception for loadInto; only the
// analysis may fail without losing the attempt.
QCoro::Task<DemoAttempt> loadAttempt(QString origin)
{
    const NetworkHelper api;
    const QString english = origin + QStringLiteral("/documents/tests/question_paper_en");
    const QString hindi = origin + QStringLiteral("/documents/tests/question_paper_hi");
    const QList<TestQuestionPaperResponse> paper = co_await api.getQuestionPaper(english);
    const QList<TestQuestionPaperResponse> translation = co_await api.getQuestionPaper(hindi);
    const QList<SectionDetails> sections = co_await api.getTestSectionList(demoTestQuery("test_title_id"));

    TestAnswerPaper answers;
    answers.id = QStringLiteral("501");
    answers.testSeriesId = QStringLiteral("7");
    answers.marks = QStringLiteral("10");
    answers.hasTranslation = true;
    answers.testSections = TestHelper::getTestAnswerSectionsList(paper, sections, false, 0, translation);
    // The first question right, the second wrong (its first option), the
    // others left.
    QList<QuestionDetails>& first = answers.testSections[0].questions;
    // Bounded by the section's size too, so a section with a single question gets just the right
    // answer.
    for (qsizetype index = 0; index < first.size() && index < 2; ++index) {
        // The answer is a comma-separated list and its first entry is taken: "2,3" would choose
        // option number 2. For the second question option number 4 is fixed, which counts as wrong
        // only while the demo paper's answer to it is another option.
        const qint64 chosen = index == 0 ? first[index].answer.split(u',').first().toLongLong() : 4;
        // Writes the flag of every option, not just the chosen one, so no earlier selection
        // survives beside it.
        for (Option& option : first[index].options)
            option.selected = option.optionNumber == chosen;
        first[index].state = 2;
        first[index].timeConsumed = 45;
    }

    // The choices above must be complete by now, because prepareTestData works from `answers` as
    // it stands and its question maps fill the three answer tabs.
    DemoAttempt attempt;
    (void)attempt.result.prepareTestData(QStringLiteral("0"), answers, paper, translation);
    // Reads the same two documents as the question papers above, this time for their solutions.
    attempt.solutions = co_await api.getTestSolutions(english);
    attempt.translationSolutions = co_await api.getTestSolutions(hindi);
    // Caught here rather than in loadInto, so that a missing analysis costs one tab's content and
    // the other four still open.
    try {
        attempt.analysis = co_await api.getTestResultAnalysis(demoTestQuery("test_id"));
    } catch (...) {
        attempt.analysisError = QString::fromStdString(tk::describeError(std::current_exception()));
    }
    co_return attempt;
}

// Loads the attempt into `attempt`, or its failure's text into `error`,
// then ends the event loop.
QCoro::Task<> loadInto(QString origin, std::optional<DemoAttempt>* attempt, QString* error)
{
    // The task is detached, so nobody awaits it and a failure has to be turned into text here.
    // Both pointers must stay valid until the event loop ends; they point at locals of main, which
    // waits in exec() meanwhile.
    try {
        *attempt = co_await loadAttempt(std::move(origin));
    } catch (...) {
        *error = QString::fromStdString(tk::describeError(std::current_exception()));
    }
    // Reached after success and failure alike, or main would wait forever. exit() only ends a loop
    // that is already running, so this relies on the load suspending at a request before main
    // enters exec().
    QCoreApplication::exit(0);
}

// The scroll area takes ownership of `content` and, being resizable, fits it to the viewport's
// width. The result has no parent yet; adding it to the tabs gives it one.
QWidget* scrolling(QWidget* content)
{
    auto* scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidget(content);
    return scroll;
}

QWidget* analysisCards(const DemoAttempt& attempt)
{
    auto* column = new QWidget;
    fillBackground(column, Qt::white);
    auto* layout = new QVBoxLayout(column);
    // Without an analysis the card column holds one label: the request's error text, or a fixed
    // sentence if there is none.
    if (!attempt.analysis) {
        layout->addWidget(new QLabel(attempt.analysisError.isEmpty() ? QStringLiteral("No analysis for this test")
                                                                     : attempt.analysisError));
    } else {
        layout->addWidget(new MarkDistribution(attempt.analysis->marksDistData));
        layout->addWidget(new RankPredictor(attempt.analysis->rankPredictor));
        // Sets the platform's comparison data beside the overview scored on the device, so this
        // card mixes both sources.
        layout->addWidget(new CompareWithToppers(attempt.analysis->compare, attempt.result.overviewEntity));
    }
    // Takes up the spare height, keeping the cards at the top when the viewport is taller than
    // they are.
    layout->addStretch();
    return scrolling(column);
}

// The tab titles also name the saved pictures, so they must differ from one another or one picture
// would overwrite another.
QWidget* resultTabs(const DemoAttempt& attempt)
{
    TestTitleData test;
    test.id = "501";
    test.testSeriesId = "7";
    test.showSolutions = "1";
    auto* tabs = new QTabWidget;
    const auto answerTab = [&](const AnswersSummaryTab::QuestionsByTitle& map, AnswerSummaryType kind) {
        auto* tab = new AnswersSummaryTab({.questions = map,
                                           .solutions = attempt.solutions,
                                           .testId = QStringLiteral("501"),
                                           .testSeriesId = QStringLiteral("7"),
                                           .kind = kind});
        // Opens the first entry up front, since nobody clicks it open when pictures are taken.
        tab->setExpanded(0, true);
        return tab;
    };
    tabs->addTab(answerTab(attempt.result.correctQuestionsMap, AnswerSummaryType::correct), QStringLiteral("Correct"));
    tabs->addTab(answerTab(attempt.result.incorrectQuestionsMap, AnswerSummaryType::incorrect),
                 QStringLiteral("Incorrect"));
    tabs->addTab(answerTab(attempt.result.unattemptedQuestionsMap, AnswerSummaryType::unattempted),
                 QStringLiteral("Unattempted"));
    tabs->addTab(analysisCards(attempt), QStringLiteral("Analysis"));
    tabs->addTab(scrolling(new AnswerSummary(attempt.result, {.solutions = attempt.solutions,
                                                              .translationSolutions = attempt.translationSolutions,
                                                              .test = test})),
                 QStringLiteral("Solutions"));
    return tabs;
}

int fail(const QString& message)
{
    std::fprintf(stderr, "result_parts_demo: %s\n", qUtf8Printable(message));
    return 1;
}

} // namespace

int main(int argc, char* argv[])
{
    tk::prepareApplication();
    QApplication application(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Opens the result parts against the local platform."));
    parser.addHelpOption();
    const QCommandLineOption originOption(QStringLiteral("origin"), QStringLiteral("a running platform's origin"),
                                          QStringLiteral("url"));
    const QCommandLineOption picturesOption(QStringLiteral("pictures"), QStringLiteral("save the tabs and end"),
                                            QStringLiteral("folder"));
    parser.addOptions({originOption, picturesOption});
    parser.process(application);

    // Stays null when an origin is given. Otherwise it is held until main returns, because the
    // window may still send requests while it is open.
    std::unique_ptr<ts::PlatformProcess> platform;
    QString origin = parser.value(originOption);
    if (origin.isEmpty()) {
        platform = std::make_unique<ts::PlatformProcess>(
            QCoreApplication::applicationDirPath() + QStringLiteral("/lindmar-platform"), QStringList());
        origin = platform->origin();
        if (origin.isEmpty())
            return fail(QStringLiteral("the local platform did not start"));
    }

    // The demo's preferences stay in a folder of its own.
    const QTemporaryDir store;
    SharedStore::useFileForTesting(QDir(store.path()).filePath(QStringLiteral("preferences.sqlite")));
    FlavorConfig& config = FlavorConfig::create({});
    config.baseUrl = origin + QStringLiteral("/api/");
    config.baseUrlAlias = config.baseUrl;
    config.remoteAppConfig = ConfigurationModel();
    addPlaceholderScreens(ScreenFactories::shared());

    std::optional<DemoAttempt> attempt;
    QString loadError;
    // The configuration and the store are set before this, as the load starts making requests. The
    // first exec() runs just until loadInto ends it.
    tk::detach(loadInto(origin, &attempt, &loadError));
    application.exec();
    if (!attempt)
        return fail(QStringLiteral("the attempt did not load: ") + loadError);

    QWidget window;
    window.resize(520, 900);
    // The scope encloses the navigator, and the tabs are pushed as one of its pages, which puts
    // them beneath the feature controllers.
    auto* scope = new tk::ProviderScope;
    provideFeatureControllers(*scope);
    auto* navigator = new tk::Navigator(scope);
    scope->setChild(navigator);
    (new QVBoxLayout(&window))->addWidget(scope);
    // The cast holds only as long as resultTabs returns its QTabWidget itself, not wrapped in
    // another widget.
    auto* tabs = static_cast<QTabWidget*>(resultTabs(*attempt));
    (void)navigator->push(tk::pageRoute(tabs));
    window.show();

    const QString pictures = parser.value(picturesOption);
    if (pictures.isEmpty())
        return application.exec();
    QDir().mkpath(pictures);
    int saved = 0;
    // A std::function, so that the lambda can call itself by name for the next tab. The timers
    // refer back to it, so it must outlive the exec() below.
    const std::function<void(int)> capture = [&](int index) {
        tabs->setCurrentIndex(index);
        // `index` is copied because this call has returned by the time the timer fires. The pause
        // lets the event loop lay out and paint the tab first.
        QTimer::singleShot(kDemoSettleMs, &window, [&, index] {
            // The tab "Correct" is saved as result_parts_correct.png.
            const QString name = QStringLiteral("result_parts_%1.png").arg(tabs->tabText(index).toLower());
            saved += window.grab().save(QDir(pictures).filePath(name)) ? 1 : 0;
            if (index + 1 < tabs->count())
                capture(index + 1);
            else
                QCoreApplication::exit(0);
        });
    };
    capture(0);
    application.exec();
    std::printf("result_parts_demo: %d pictures in %s\n", saved, qUtf8Printable(pictures));
    // A failed save or a window closed early leaves `saved` short: 4 of 5 pictures gives exit
    // status 1.
    return saved == tabs->count() ? 0 : 1;
}
