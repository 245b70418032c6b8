/*
 * Runs an exam on screen, from fetching its questions to opening the submission dialog. State
 * lives in the blocs: build() subscribes to them and sends the first events, react() answers
 * fetched questions with the events that prepare the paper, and body() shows a loader, an error or
 * the exam. Taps do not change widgets directly; they ask ExamNavigation for a step, and follow()
 * carries it out. The timer bar and the pager stay in place during an exam, while the section tabs
 * and the bottom buttons are made anew on each redraw.
 */
#include "app/screens/test_series/test_screen.h"

#include "app/blocs/test_series/attempt_journal/attempt_journal.h"
#include "app/blocs/test_series/is_attempted/is_attempted_bloc.h"
#include "app/blocs/test_series/question_number/question_number_bloc.h"
#include "app/blocs/test_series/test_paper_bloc/test_paper_bloc.h"
#include "app/blocs/test_series/translate_question/translation_question_bloc.h"
#include "app/config/style/material_icon.h"
#include "app/helpers/test_helper.h"
#include "app/helpers/ui_helper_messages.h"
#include "app/models/configuration/configuration_model.h"
#include "app/storage/local_repo.h"
#include "app/ui/loading.h"
#include "app/ui/material_icon_view.h"
#include "app/ui/primary_button.h"
#include "app/ui/secondary_button.h"
#include "app/ui/tappable_card.h"
#include "app/ui/test_card_parts.h"
#include "app/ui/test_title/confirm_submission_dialog_box.h"
#include "app/ui/test_title/end_drawer.h"
#include "app/ui/test_title/exam_confirm_dialog.h"
#include "app/ui/test_title/exam_navigation.h"
#include "app/ui/test_title/question_page_settings.h"
#include "app/ui/test_title/question_page_view.h"
#include "app/ui/test_title/timer_section_widget.h"
#include "app/ui/text_style_apply.h"
#include "app/ui/widget_colors.h"
#include "toolkit/bloc/subscription.h"
#include "toolkit/navigation/navigator.h"
#include "toolkit/navigation/will_pop_scope.h"
#include "toolkit/overlay/dialog_route.h"
#include "toolkit/provider/provider_scope.h"
#include "toolkit/text/dart_text.h"
#include "toolkit/widgets/bloc_builder.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QResizeEvent>
#include <QScrollArea>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr MaterialIcon kExamArrowBack{0xE5C4};
constexpr MaterialIcon kExamArrowForward{0xE5C8};
const QColor kTabHighlight(0x16, 0x6B, 0xF5);
const QColor kTabIdle(0xEE, 0xEE, 0xEE);
constexpr int kTabMinWidth = 120;
constexpr int kTabMaxWidth = 220;
constexpr int kTabHeight = 40;
constexpr int kDrawerWidth = 320;

// The largest type from 13 down to 10 at which `text` fits two lines of
// `width`; at 10 what does not fit is cut with an ellipsis.
void fitTabTitle(QLabel* label, const QString& text, int width)
{
    QFont font = label->font();
    // Size 10 is accepted whatever its height, so the loop always returns from inside and the
    // label always gets a font and a text.
    for (int size = 13; size >= 10; --size) {
        font.setPixelSize(size);
        const QFontMetrics metrics(font);
        // The box is 1000 high so that the height does not limit the wrapping; only the width
        // counts, and the result tells how many lines are needed.
        const QRect needed = metrics.boundingRect(QRect(0, 0, width, 1000), Qt::TextWordWrap, text);
        if (needed.height() <= metrics.lineSpacing() * 2 || size == 10) {
            label->setFont(font);
            QString shown = text;
            if (needed.height() > metrics.lineSpacing() * 2)
                shown = metrics.elidedText(text, Qt::ElideRight, width * 2 - metrics.averageCharWidth() * 2);
            // The budget is two lines less two average characters, as word wrapping leaves some of
            // a line unused. With a width of 196 and an average character of 6 that is 392 - 12 =
            // 380 pixels.
            label->setText(shown);
            return;
        }
    }
}

// Makes a tab of fixed size without a parent. `dimmed` fades the text of the other tabs only; the
// current one keeps full white on blue.
QWidget* sectionTab(const QString& title, bool current, bool dimmed, std::function<void()> onTap)
{
    auto* tab = new TappableCard(std::move(onTap));
    tab->setObjectName(current ? QStringLiteral("currentSectionTab") : QStringLiteral("sectionTab"));
    const QString color = current ? kTabHighlight.name() : kTabIdle.name();
    // Half the height as radius, 20 of 40, gives fully round ends. The selector names the card's
    // class, so the rule does not reach the label inside.
    tab->setStyleSheet(
        QStringLiteral("TappableCard { background: %1; border-radius: %2px; }").arg(color).arg(kTabHeight / 2));
    // Lets the style sheet paint the background of a custom widget class.
    tab->setAttribute(Qt::WA_StyledBackground);
    auto* label = new QLabel;
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    QColor textColor = current ? QColor(Qt::white) : QColor(0x21, 0x21, 0x21);
    if (dimmed && !current)
        textColor.setAlphaF(0.5);
    setTextColor(label, textColor);
    QFont font = label->font();
    font.setPixelSize(13);
    // The 24 is the margin of 12 on both sides. A title 150 wide gives a tab of 174; one of 60 is
    // raised to 120; one of 300 is held at 220, which leaves 196 for the text to wrap or shrink
    // in.
    const int width = std::clamp(QFontMetrics(font).horizontalAdvance(title) + 24, kTabMinWidth, kTabMaxWidth);
    fitTabTitle(label, title, width - 24);
    auto* box = new QHBoxLayout(tab);
    box->setContentsMargins(12, 2, 12, 2);
    box->addWidget(label);
    tab->setFixedSize(width, kTabHeight);
    return tab;
}

QWidget* arrowButton(MaterialIcon icon, const char* name, bool shown, std::function<void()> onTap)
{
    auto* arrow = new TappableCard(std::move(onTap));
    arrow->setObjectName(QString::fromLatin1(name));
    auto* box = new QHBoxLayout(arrow);
    box->setContentsMargins(6, 6, 6, 6);
    box->addWidget(new MaterialIconView(icon, 26, Qt::black));
    QSizePolicy policy = arrow->sizePolicy();
    // A hidden arrow keeps its space, so the two buttons between the arrows do not move or change
    // width at the first and last question.
    policy.setRetainSizeWhenHidden(true);
    arrow->setSizePolicy(policy);
    // Hidden before it has a parent; shown with its row.
    if (!shown)
        arrow->hide();
    return arrow;
}

} // namespace

// The configuration is copied into the screen, so the pointer handed to the question pages later
// does not depend on the caller's object. `testMakerRequest` is set for a composed test and also
// picks the wording in confirmLeaving().
TestScreen::TestScreen(TestTitleData test, QString subjectId, const ConfigurationModel& configuration,
                       std::optional<tk::Json> testMakerRequest, QWidget* parent)
    : tk::Screen(parent),
      m_test(std::move(test)),
      m_subjectId(std::move(subjectId)),
      m_configuration(std::make_unique<ConfigurationModel>(configuration)),
      m_testMakerRequest(std::move(testMakerRequest))
{
    setObjectName(QStringLiteral("TestScreen"));
    // The exam has no back control, but a desktop's Esc, Alt+Left and mouse
    // back button are one keystroke from leaving a running test: they ask.
    new tk::WillPopScope(this, [this] { return confirmLeaving(); });
}

TestScreen::~TestScreen() = default;

// Answers whether the screen may close. It is a coroutine: the attempt to leave waits until the
// dialog has been answered.
QCoro::Task<bool> TestScreen::confirmLeaving()
{
    // With no timer bar there is no running exam to lose, so leaving needs no question.
    if (!timerBar())
        co_return true;
    // A composed test keeps no journal: leaving it loses its answers.
    QString question = m_testMakerRequest
                           ? QStringLiteral("Are you sure you want to leave the test? Your answers will be lost.")
                           : QStringLiteral("Are you sure you want to leave the test? Your answers are kept, and "
                                            "its time keeps running.");
    QString name = QStringLiteral("leaveTest");
    const bool leave = co_await askInExam(this, std::move(question), std::move(name));
    co_return leave;
}

// The order matters. Both listeners are in place before initializeTest() sends its events, so the
// states these lead to reach react(). The drawer and its scrim are children of the screen, not of
// the returned page, because they lie over it.
QWidget* TestScreen::build()
{
    TestPaperBloc& papers = tk::read<TestPaperBloc>(this);
    m_paperListener =
        std::make_unique<tk::Subscription>(papers.subscribe([this](const TestPaperState& state) { react(state); }));
    // Whoever changes the question number, the tabs and arrows follow through this one listener.
    m_numberListener = std::make_unique<tk::Subscription>(
        tk::read<QuestionNumberBloc>(this).subscribe([this](const QuestionNumberState&) { redrawControls(); }));
    initializeTest();

    auto* page = new tk::BlocBuilder<TestPaperState>(
        papers, [this](const TestPaperState& state, QWidget* current) { return body(state, current); },
        [](const TestPaperState&, const TestPaperState& next) {
            // A loaded state marked timeOnly does not rebuild the page. Every other state does,
            // including each one that is not a loaded paper.
            const auto* loaded = std::get_if<TestPaperLoaded>(&next);
            return !loaded || !loaded->timeOnly;
        });
    fillBackground(page, Qt::white);

    // Clears what an earlier build left, since these two belong to the screen and would not go
    // away with the old page. Deleting null does nothing.
    delete m_scrim;
    delete m_drawer;
    // Covers the screen behind the open drawer, so a tap beside the drawer closes it instead of
    // reaching the exam.
    m_scrim = new TappableCard([this] { closeEndDrawer(); }, this);
    m_scrim->setObjectName(QStringLiteral("endDrawerScrim"));
    m_scrim->setAttribute(Qt::WA_StyledBackground);
    m_scrim->setStyleSheet(QStringLiteral("background: rgba(0, 0, 0, 90);"));
    m_scrim->hide();
    m_drawer = new TestEndDrawer({.attemptMandatory = test_card::shownValue(m_test.attemptMandatory),
                                  .close = [this] { closeEndDrawer(); },
                                  .moveTo = [this](qint64 number) { moveToQuestion(number); },
                                  .submitTest =
                                      [this] {
                                          // The drawer goes first, so the dialog does not open
                                          // above a drawer that is still showing.
                                          closeEndDrawer();
                                          openSubmission(false);
                                      }},
                                 this);
    m_drawer->hide();
    return page;
}

// Starts the loading, both from build() and from "Retry". It only sends events; the results come
// back as states to react() and body().
void TestScreen::initializeTest()
{
    TestPaperBloc& papers = tk::read<TestPaperBloc>(this);
    // Sent before the loading events, so the attempt starts out as not submitted.
    papers.add(UpdateTestsubmissionEvent{.submitted = false});
    // A composed test has its questions generated from the request, with an empty JSON object if
    // there is none. The return keeps it from also fetching by address.
    if (m_test.fromTestMaker) {
        papers.add(GenerateTestMakerQuestionsEvent{.body = m_testMakerRequest.value_or(tk::Json::object())});
        return;
    }
    papers.add(UpdateQuestionDetailsEvent{.url = test_card::shownValue(m_test.testQuestionsUrl)});
    papers.add(UpdateTranslationQuestionDetailsEvent{.url = test_card::shownValue(m_test.testQuestionsUrl2)});
}

// The second half of loading. Once the questions are there it asks for the paper and sets up one
// attempted flag per question; body() keeps showing the loader until the paper itself arrives.
void TestScreen::react(const TestPaperState& state)
{
    if (const auto* fetched = std::get_if<TestQuestionsLoaded>(&state)) {
        tk::read<TestPaperBloc>(this).add(GetJsonModelEvent{.test = m_test});
        tk::read<IsAttemptedBloc>(this).add(InitiateListEvent{.count = fetched->questions.size()});
    } else if (const auto* generated = std::get_if<TestMakerQuestionsGenerated>(&state)) {
        // Marks and sections are taken from the generated state and passed along, whereas a
        // fetched test needs only its record.
        tk::read<TestPaperBloc>(this).add(GetTestMakerJsonModelEvent{
            .test = m_test, .marks = tk::dartText(generated->totalMarks), .sections = generated->sections});
        tk::read<IsAttemptedBloc>(this).add(InitiateListEvent{.count = generated->questions.size()});
    } else if (const auto* error = std::get_if<TestPaperError>(&state)) {
        // The message is shown here as well as in the error panel that body() builds from the same
        // state.
        UIHelper::showMessage(this, error->message);
    }
}

// Picks the page for a state. Returning `current` keeps the widget on screen, and any other return
// value replaces it.
QWidget* TestScreen::body(const TestPaperState& state, QWidget* current)
{
    if (const auto* error = std::get_if<TestPaperError>(&state))
        return errorPanel(error->message);
    const auto* loaded = std::get_if<TestPaperLoaded>(&state);
    if (!loaded)
        return new Loading;
    // When the exam is already showing, a new paper state only renews the tabs and buttons.
    // Building the layout again would make a new timer bar and pager in the middle of the exam.
    if (current && current == m_exam) {
        redrawControls();
        return current;
    }
    return examLayout(*loaded->paper);
}

// The stretches above and below centre the message and its buttons in the page.
QWidget* TestScreen::errorPanel(const QString& message)
{
    auto* panel = new QWidget;
    panel->setObjectName(QStringLiteral("examError"));
    auto* column = new QVBoxLayout(panel);
    column->setContentsMargins(24, 24, 24, 24);
    column->addStretch();
    auto* text = new QLabel(message);
    text->setObjectName(QStringLiteral("examErrorText"));
    text->setTextFormat(Qt::PlainText);
    text->setAlignment(Qt::AlignCenter);
    text->setWordWrap(true);
    applyTextStyle(text, {.color = tk::Color(0xFF212121), .fontSize = 15});
    column->addWidget(text);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    auto* back = new SecondaryButton({.onPressed = [this] { tk::Navigator::of(this).back(); },
                                      .title = QStringLiteral("Back"),
                                      .isFullWidth = false});
    back->setObjectName(QStringLiteral("examBack"));
    // Sends the same events again. The listeners from build() are still subscribed and must not be
    // added a second time.
    auto* retry = new PrimaryButton(
        {.onPressed = [this] { initializeTest(); }, .title = QStringLiteral("Retry"), .isFullWidth = false});
    retry->setObjectName(QStringLiteral("examRetry"));
    buttons->addWidget(back);
    buttons->addWidget(retry);
    buttons->addStretch();
    column->addLayout(buttons);
    column->addStretch();
    return panel;
}

// Stacks timer bar, section tabs, pager and bottom buttons, with the pager taking the spare
// height. The paper is needed here only by the timer bar; the controls read it again from the
// bloc.
QWidget* TestScreen::examLayout(const TestAnswerPaper& paper)
{
    auto* exam = new QWidget;
    exam->setObjectName(QStringLiteral("examLayout"));
    auto* column = new QVBoxLayout(exam);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    AttemptJournal* journal = &tk::read<AttemptJournal>(this);
    m_timerBar =
        new TimerSectionWidget({.paperBloc = tk::read<TestPaperBloc>(this),
                                .questionNumberBloc = tk::read<QuestionNumberBloc>(this),
                                .translationBloc = tk::read<TranslationQuestionBloc>(this),
                                .journal = journal,
                                .openEndDrawer = [this] { openEndDrawer(); },
                                .jumpToPage = [this](qint64 page) { m_pageController.jumpToPage(int(page)); },
                                .openForcedSubmission = [this] { openSubmission(true); },
                                .back = [this] { tk::Navigator::of(this).back(); }},
                               test_card::shownValue(m_test.title), test_card::shownValue(m_test.showPause), paper);
    column->addWidget(m_timerBar);

    // This slot and the one below the pager start out empty and are filled by redrawControls(), so
    // their contents can be swapped without touching the rest of the layout.
    m_tabSlot = new tk::ChildSlot;
    column->addWidget(m_tabSlot);

    QuestionPageSettings settings = QuestionPageSettings::of(m_configuration.get(), nullptr, m_test);
    // The pager, the timer bar and moveToQuestion() all work through this one controller, so a
    // jump from any of them moves the same pages.
    settings.pageController = &m_pageController;
    settings.onSubmitTest = [this] { openSubmission(false); };
    m_pager = new QuestionPageView(settings);
    column->addWidget(m_pager, 1);

    m_controlSlot = new tk::ChildSlot;
    column->addWidget(m_controlSlot);
    // From here on body() recognises this layout as the running exam, and redrawControls() no
    // longer turns back at its first check.
    m_exam = exam;
    // The builder places the layout once this returns; the controls read
    // the paper from the controller's state.
    QMetaObject::invokeMethod(
        this, [this] { redrawControls(); }, Qt::QueuedConnection);
    return exam;
}

// Gives a copy of the paper, so a tap handler works on one steady version even if its own events
// change the state. In any other state it gives nothing, and the handlers then do nothing.
std::optional<TestAnswerPaper> TestScreen::loadedPaper() const
{
    const TestPaperState& state = tk::read<TestPaperBloc>(this).state();
    if (const auto* loaded = std::get_if<TestPaperLoaded>(&state))
        return *loaded->paper;
    return std::nullopt;
}

// Replaces the tabs and the bottom buttons with new ones for the current question and paper.
void TestScreen::redrawControls()
{
    // The number listener is subscribed before any exam layout exists, so a call can arrive while
    // there is nothing to fill.
    if (!m_exam || !m_tabSlot || !m_controlSlot)
        return;
    const std::optional<TestAnswerPaper> paper = loadedPaper();
    if (!paper)
        return;
    m_tabSlot->setChild(sectionTabBar(*paper));
    m_controlSlot->setChild(bottomControlPanel(*paper));
}

QWidget* TestScreen::sectionTabBar(const TestAnswerPaper& paper)
{
    // The current number can lie past the last question; this maps it to the question really on
    // show, so that a tab is still marked as current.
    const qint64 shown = ExamNavigation(paper, {}, {}).shownNumber(currentNumber());
    const bool dimmed = TestHelper::isTestRestricted(paper.time);
    auto* row = new QWidget;
    auto* tabs = new QHBoxLayout(row);
    tabs->setContentsMargins(12, 8, 12, 8);
    tabs->setSpacing(8);
    for (qsizetype index = 0; index < paper.testSections.size(); ++index) {
        const TestAnswerSection& section = paper.testSections.at(index);
        // A section is current when it holds the question on show. The comparison is by question
        // number, not by position in the section.
        const bool current = std::any_of(section.questions.cbegin(), section.questions.cend(),
                                         [shown](const QuestionDetails& each) { return each.questionNumber == shown; });
        // The callback keeps only the section's index and reads the paper afresh when tapped.
        tabs->addWidget(sectionTab(section.sectionTitle, current, dimmed, [this, index] { tapSectionTab(index); }));
    }
    tabs->addStretch();
    auto* scroll = new QScrollArea;
    scroll->setObjectName(QStringLiteral("sectionTabBar"));
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    scroll->setWidget(row);
    // 40 + 16 + 8 = 64: the tab, the row's margins of 8 above and below, and 8 more. Being fixed,
    // the height does not jump when the horizontal scroll bar appears.
    scroll->setFixedHeight(kTabHeight + 16 + 8);
    return scroll;
}

// Arrows that lead nowhere are built but hidden, so the row keeps its shape. The two middle
// buttons share the remaining width equally.
QWidget* TestScreen::bottomControlPanel(const TestAnswerPaper& paper)
{
    // The attempted flags are left out, as this object is asked only which arrows to show.
    const ExamNavigation navigation = navigationOver(paper, false);
    const qint64 number = currentNumber();
    auto* panel = new QWidget;
    panel->setObjectName(QStringLiteral("bottomControlPanel"));
    auto* row = new QHBoxLayout(panel);
    row->setContentsMargins(8, 8, 8, 8);
    row->setSpacing(8);
    row->addWidget(
        arrowButton(kExamArrowBack, "previousArrow", navigation.showsPrevious(number), [this] { tapPrevious(); }));
    auto* clear = new SecondaryButton(
        {.onPressed = [this] { tapClearResponse(); }, .title = QStringLiteral("Clear Response"), .fontSize = 14});
    clear->setObjectName(QStringLiteral("clearResponse"));
    auto* saveAndNext = new PrimaryButton(
        {.onPressed = [this] { tapSaveAndNext(); }, .title = QStringLiteral("Save & Next"), .fontSize = 14});
    saveAndNext->setObjectName(QStringLiteral("saveAndNext"));
    row->addWidget(clear, 1);
    row->addWidget(saveAndNext, 1);
    row->addWidget(arrowButton(kExamArrowForward, "nextArrow", navigation.showsNext(number), [this] { tapNext(); }));
    return panel;
}

// Expects the bloc to hold a CurrentQuestionNumberState; std::get throws for any other state.
qint64 TestScreen::currentNumber() const
{
    return std::get<CurrentQuestionNumberState>(tk::read<QuestionNumberBloc>(this).state()).questionNumber;
}

QList<bool> TestScreen::attemptedFlags() const
{
    return *std::get<IsQuestionAttemptedState>(tk::read<IsAttemptedBloc>(this).state()).flags;
}

// Question numbers start at 1 and pages at 0, so question 5 is page 4. The event then tells the
// bloc, whose listener redraws the tabs and arrows; doing only one of the two would leave pager
// and controls on different questions.
void TestScreen::moveToQuestion(qint64 number)
{
    m_pageController.jumpToPage(int(number - 1));
    tk::read<QuestionNumberBloc>(this).add(UpdateCurrentQuestionNumberEvent{.currQuestionNumber = number});
}

// Carries out one step, first match wins: a refusal is shown and nothing moves, then a target is
// opened, then the submission is offered. A step with none of these has no effect.
void TestScreen::follow(const ExamStep& step)
{
    if (!step.refusal.isEmpty())
        UIHelper::showMessage(this, step.refusal);
    else if (step.target)
        moveToQuestion(*step.target);
    else if (step.offersSubmission)
        openSubmission(false);
}

// `withFlags` decides whether the navigation knows which questions are attempted. Without it the
// list is empty, so it should be set wherever the outcome depends on attempts.
ExamNavigation TestScreen::navigationOver(const TestAnswerPaper& paper, bool withFlags) const
{
    return ExamNavigation(paper, test_card::shownValue(m_test.attemptMandatory),
                          withFlags ? attemptedFlags() : QList<bool>());
}

// Passes the flags, as tapNext() does, so the step can take the record's attemptMandatory setting
// and the attempts into account.
void TestScreen::tapPrevious()
{
    if (const std::optional<TestAnswerPaper> paper = loadedPaper())
        follow(navigationOver(*paper, true).previous(currentNumber()));
}

void TestScreen::tapNext()
{
    if (const std::optional<TestAnswerPaper> paper = loadedPaper())
        follow(navigationOver(*paper, true).next(currentNumber()));
}

// Unlike the arrows this passes no flags, so the step is worked out without regard to which
// questions are attempted.
void TestScreen::tapSaveAndNext()
{
    if (const std::optional<TestAnswerPaper> paper = loadedPaper())
        follow(navigationOver(*paper, false).saveAndNext(currentNumber()));
}

// Needs only the paper's sections, hence the empty setting and flags.
void TestScreen::tapSectionTab(qsizetype index)
{
    if (const std::optional<TestAnswerPaper> paper = loadedPaper())
        follow(ExamNavigation(*paper, {}, {}).tab(index));
}

void TestScreen::tapClearResponse()
{
    const std::optional<TestAnswerPaper> paper = loadedPaper();
    if (!paper)
        return;
    // Past the last page the pager shows the last question: that one is cleared.
    const qint64 number = ExamNavigation(*paper, {}, {}).shownNumber(currentNumber());
    // The answer in the paper and the attempted flag live in two blocs. Both events are sent for
    // the same number so that they stay in step.
    tk::read<TestPaperBloc>(this).add(
        UpdateOptionEvent{.questionNumber = number, .selected = false, .kind = UpdateOptionEvent::kClear});
    tk::read<IsAttemptedBloc>(this).add(MarkQuestionAsAttempted{.questionNumber = number, .attempted = false});
}

// Opens the submission dialog, from the drawer, the pager or a navigation step with `forced`
// false, and from the timer bar with it true.
void TestScreen::openSubmission(bool forced)
{
    // One submission per attempt: the time running out while the dialog is
    // open turns it into the forced form, which joins what runs.
    if (m_submission) {
        if (forced)
            m_submission->force();
        // A second unforced request finds the dialog already there and changes nothing.
        return;
    }
    auto* dialog = new ConfirmSubmissionDialogBox(
        {.partialMarking = test_card::shownValue(m_test.partialMarking),
         .testQuestionsUrl = test_card::shownValue(m_test.testQuestionsUrl),
         .testQuestionsUrl2 = test_card::shownValue(m_test.testQuestionsUrl2),
         .forced = forced,
         .subjectId = m_subjectId,
         .testSeriesId = test_card::shownValue(m_test.testSeriesId),
         .test = m_test,
         .secondsLeft = [this] { return m_exam && m_timerBar ? m_timerBar->remainingSeconds() : 0; },
         .submitted =
             [this] {
                 // Stops the countdown after submission. The check covers an exam layout that has
                 // gone by the time the dialog calls back.
                 if (m_exam && m_timerBar)
                     m_timerBar->stop();
             }});
    // Remembered before it is shown, so a call that comes in while it opens joins this dialog
    // instead of making another.
    m_submission = dialog;
    (void)tk::showDialog(this, dialog, {.barrierDismissible = false, .cornerRadius = 12});
}

void TestScreen::openEndDrawer()
{
    if (!m_drawer)
        return;
    // Position first, then show: both widgets get the screen's present size before they become
    // visible.
    placeDrawer();
    m_scrim->show();
    // The scrim is raised before the drawer, so it ends up above the exam but below the drawer.
    // The other way round it would catch the drawer's taps.
    m_scrim->raise();
    m_drawer->show();
    m_drawer->raise();
}

void TestScreen::closeEndDrawer()
{
    if (!m_drawer)
        return;
    m_drawer->hide();
    m_scrim->hide();
}

bool TestScreen::isEndDrawerOpen() const
{
    return m_drawer && m_drawer->isVisible();
}

void TestScreen::resizeEvent(QResizeEvent* event)
{
    tk::Screen::resizeEvent(event);
    placeDrawer();
}

void TestScreen::placeDrawer()
{
    // A resize can come before build() has made the drawer.
    if (!m_drawer)
        return;
    // At most 320, but no more than 85% of the screen, so a strip of scrim stays free to tap. A
    // screen 1000 wide gives 320; one 360 wide gives 306.
    const int width = std::min(kDrawerWidth, int(this->width() * 0.85));
    m_scrim->setGeometry(rect());
    // The drawer sits at the trailing edge: x is 1000 - 320 = 680 in a left-to-right layout and 0
    // in a right-to-left one.
    m_drawer->setGeometry(layoutDirection() == Qt::RightToLeft ? 0 : this->width() - width, 0, width, height());
}
