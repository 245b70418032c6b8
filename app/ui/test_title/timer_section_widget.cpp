/*
 * Keeps the exam's countdown and carries out what follows when it ends. The constructor reads the
 * paper's times, then makes the countdown, the timer, the bar and the subscriptions, each step
 * relying on the ones before. Ticks, pauses, section changes and deducted downtime all go through
 * redraw() and noteClock(), so the label and the journal follow the countdown. An expired section
 * only asks for another question; the countdown changes section when that question number comes
 * back to followQuestion(). With unusable times, m_countdown and m_timer stay null and only the
 * error message is built.
 */
#include "app/ui/test_title/timer_section_widget.h"

#include "app/blocs/test_series/attempt_journal/attempt_journal.h"
#include "app/blocs/test_series/question_number/question_number_bloc.h"
#include "app/blocs/test_series/test_paper_bloc/test_paper_bloc.h"
#include "app/blocs/test_series/translate_question/translation_question_bloc.h"
#include "app/helpers/network_clock.h"
#include "app/helpers/test_helper.h"
#include "app/models/tests/exam_clock_record.h"
#include "app/ui/material_icon_view.h"
#include "app/ui/test_title/countdown_ring.h"
#include "app/ui/test_title/exam_countdown.h"
#include "app/ui/test_title/quorvel_timer.h"
#include "toolkit/async/detach.h"
#include "toolkit/async/uncaught_error.h"
#include "toolkit/json/format_error.h"
#include "toolkit/time/clock.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>
#include <QtDebug>

#include <algorithm>

namespace {

constexpr int kCountdownFontSize = 16;
constexpr int kTitleFontSize = 14;
constexpr int kTitleMinimumFontSize = 12;
constexpr int kTranslationIconHeight = 24;
constexpr int kMenuIconSize = 24;
constexpr char32_t kMenuGlyph = 0xe5d2;

// Pads to two digits with zeros and leaves longer numbers whole: 7 gives "07", 100 gives "100".
QString twoDigitsAtLeast(qint64 value)
{
    return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
}

QLabel* labelOfPixelSize(int size, bool bold)
{
    auto* label = new QLabel;
    QFont font = label->font();
    font.setPixelSize(size);
    font.setBold(bold);
    label->setFont(font);
    return label;
}

// The title on one line: shrunk down to kTitleMinimumFontSize to fit
// `width`, then cut with an ellipsis.
void fitTitle(QLabel* label, const QString& title, int width)
{
    QFont font = label->font();
    // Starts from the full size and not from the label's present one, so a title shrunk for a
    // narrow window grows again in a wider one.
    int size = kTitleFontSize;
    font.setPixelSize(size);
    // Tries 14, 13 and 12 pixels and stops at the first that fits. At 12 it stops in any case and
    // leaves the rest to the ellipsis.
    while (size > kTitleMinimumFontSize && QFontMetrics(font).horizontalAdvance(title) > width)
        font.setPixelSize(--size);
    label->setFont(font);
    label->setText(QFontMetrics(font).elidedText(title, Qt::ElideRight, width));
}

} // namespace

TimerSectionWidget::TimerSectionWidget(Exam exam, const QString& title, const QString& showPause, TestAnswerPaper paper,
                                       QWidget* parent)
    : QWidget(parent), m_exam(std::move(exam)), m_paper(std::move(paper)), m_title(title)
{
    setObjectName(QStringLiteral("TimerSectionWidget"));
    setAutoFillBackground(true);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, Qt::white);
    setPalette(colours);

    m_isTestRestricted = TestHelper::isTestRestricted(m_paper.time);
    for (const TestAnswerSection& section : m_paper.testSections) {
        // Holds the number of each section's first question, 0 for an empty section: sections of
        // 20, 0 and 10 questions, numbered from 1, give 1, 0 and 21. The ids are added in step, so
        // one index means the same section in both lists.
        m_sectionsQuestionCount.push_back(section.questions.isEmpty() ? 0 : section.questions.first().questionNumber);
        m_testSectionsId.push_back(section.sectionId);
    }
    QList<qint64> budgets;
    // A time text that does not read arrives as tk::FormatError. Catching it here leaves the
    // student a bar with a way back instead of an exception out of the constructor.
    try {
        budgets = ExamCountdown::sectionBudgets(m_paper.time);
        // Times 60 to match remainingSeconds(), by which redraw() divides: a total of 90 becomes
        // 5400.
        m_totalTimeSeconds = TestHelper::getTotalTestTime(m_paper.time) * 60;
    } catch (const tk::FormatError& error) {
        qWarning().noquote() << "The exam's time does not read:" << error.what();
        buildError();
        return;
    }
    // Each timed section needs its own time.
    if (m_isTestRestricted && budgets.size() != m_testSectionsId.size()) {
        qWarning().noquote() << "The exam has" << budgets.size() << "section times for" << m_testSectionsId.size()
                             << "sections";
        buildError();
        return;
    }

    const std::optional<ExamClockRecord> resumed =
        m_exam.journal ? m_exam.journal->resumedClock() : std::optional<ExamClockRecord>();
    m_countdown =
        resumed ? std::make_unique<ExamCountdown>(budgets, *resumed) : std::make_unique<ExamCountdown>(budgets);
    m_timer = std::make_unique<QuorvelTimer>([this] { tick(); });
    // togglePause() takes the timer's state for that of both, so a countdown resumed in its paused
    // state needs a paused timer too.
    if (!m_countdown->isRunning())
        m_timer->pause();
    // The bar comes before the subscriptions, because followControllers() sets the translation
    // switch at once and a question state can lead to redraw(), which writes to the labels.
    buildBar(title, showPause == u"1");
    followControllers();
    redraw();
    noteClock();
    // noteClock() has just recorded a new clock, so the downtime must be measured from this copy
    // of the old one.
    if (resumed)
        deductDowntime(*resumed);
}

// The timer's callback holds a bare `this`, so the ticks are ended before the members go. In the
// error state there is no timer.
TimerSectionWidget::~TimerSectionWidget()
{
    if (m_timer)
        m_timer->cancel();
}

// Hours are not wrapped into days. 3725 seconds give 1 hour, 2 minutes and 5 seconds: "01:02:05".
QString TimerSectionWidget::countdownText(qint64 seconds)
{
    return twoDigitsAtLeast(seconds / 3600) + u':' + twoDigitsAtLeast(seconds % 3600 / 60) + u':' +
           twoDigitsAtLeast(seconds % 60);
}

QString TimerSectionWidget::shownCountdown() const
{
    return m_countdownLabel ? m_countdownLabel->text() : QString();
}

// The error state also reads as 0; hasTimeError() tells it from a countdown that has run out.
qint64 TimerSectionWidget::remainingSeconds() const
{
    return m_countdown ? m_countdown->remainingSeconds() : 0;
}

bool TimerSectionWidget::isRunning() const
{
    return m_timer && m_timer->isActive();
}

void TimerSectionWidget::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // The error state has no labels to redraw. Otherwise the new window width may call for a new
    // fit of the title.
    if (m_countdown)
        redraw();
}

void TimerSectionWidget::buildBar(const QString& title, bool pausable)
{
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(12, 8, 8, 8);
    row->setSpacing(10);
    // Only a `showPause` of exactly "1" gives the ring an action; any other text passes an empty
    // function.
    m_ring = new CountdownRing(pausable ? std::function<void()>([this] { togglePause(); }) : std::function<void()>());
    row->addWidget(m_ring);

    auto* texts = new QVBoxLayout;
    texts->setSpacing(0);
    m_countdownLabel = labelOfPixelSize(kCountdownFontSize, true);
    m_countdownLabel->setObjectName(QStringLiteral("Countdown"));
    m_titleLabel = labelOfPixelSize(kTitleFontSize, false);
    m_titleLabel->setObjectName(QStringLiteral("TestTitle"));
    m_titleLabel->setText(title);
    texts->addWidget(m_countdownLabel);
    texts->addWidget(m_titleLabel);
    row->addLayout(texts);
    row->addStretch(1);

    m_translation = new QToolButton;
    m_translation->setObjectName(QStringLiteral("TranslationSwitch"));
    m_translation->setAutoRaise(true);
    m_translation->setCursor(Qt::PointingHandCursor);
    const QPixmap picture(QStringLiteral(":/assets/images/translation.png"));
    m_translation->setIcon(QIcon(picture));
    m_translation->setIconSize(QSize(kTranslationIconHeight, kTranslationIconHeight));
    m_translation->hide();
    connect(m_translation, &QToolButton::clicked, this, [this] {
        tk::guarded([this] {
            // The bar holds the switch's state and sends the new value, not a request to toggle:
            // the first click sends true, the second false.
            m_translated = !m_translated;
            m_exam.translationBloc.add(TranslateLanguageEvent{.translated = m_translated});
        });
    });
    row->addWidget(m_translation);

    auto* menu = new QToolButton;
    menu->setObjectName(QStringLiteral("ExamMenu"));
    menu->setAutoRaise(true);
    menu->setCursor(Qt::PointingHandCursor);
    auto* glyph = new MaterialIconView(MaterialIcon{kMenuGlyph}, kMenuIconSize, Qt::black, menu);
    // The glyph is a child lying on the button, so it lets the mouse through and a click on it
    // lands on the button. An offset of 6 centres its 24 pixels in the button's 36.
    glyph->setAttribute(Qt::WA_TransparentForMouseEvents);
    menu->setFixedSize(kMenuIconSize + 12, kMenuIconSize + 12);
    glyph->move(6, 6);
    connect(menu, &QToolButton::clicked, this, [this] {
        if (m_exam.openEndDrawer)
            tk::guarded(m_exam.openEndDrawer);
    });
    row->addWidget(menu);
}

// Sets its own layout on the widget, so it must run instead of buildBar(), not after it: a widget
// takes only one layout.
void TimerSectionWidget::buildError()
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(16, 12, 16, 12);
    auto* message = new QLabel(kTimeErrorMessage);
    message->setObjectName(QStringLiteral("TimeError"));
    message->setWordWrap(true);
    auto* back = new QPushButton(QStringLiteral("Back"));
    back->setObjectName(QStringLiteral("TimeErrorBack"));
    connect(back, &QPushButton::clicked, this, [this] {
        if (m_exam.back)
            tk::guarded(m_exam.back);
    });
    column->addWidget(message);
    column->addWidget(back, 0, Qt::AlignLeft);
}

void TimerSectionWidget::followControllers()
{
    m_paperSubscription = m_exam.paperBloc.subscribe([this](const TestPaperState& state) {
        if (const auto* loaded = std::get_if<TestPaperLoaded>(&state)) {
            // followQuestion() looks up sections in this paper, so a newly loaded one replaces it.
            // The section ids and first question numbers stay as the constructor read them.
            m_paper = *loaded->paper;
        } else if (const auto* submission = std::get_if<TestPaperSubmission>(&state);
                   submission && submission->submitted) {
            m_exam.paperBloc.add(UpdateTotalTimeRemainingEvent{.timeRemaining = m_countdown->remainingSeconds()});
        }
    });
    m_questionSubscription = m_exam.questionNumberBloc.subscribe([this](const QuestionNumberState& state) {
        followQuestion(std::get<CurrentQuestionNumberState>(state).questionNumber);
    });
    const auto offered = [](const TranslationQuestionState& state) {
        return !std::holds_alternative<TranslationDisabled>(state);
    };
    // The present state is applied by hand; the subscription below takes care of the later ones.
    showTranslationSwitch(offered(m_exam.translationBloc.state()));
    m_translationSubscription = m_exam.translationBloc.subscribe(
        [this, offered](const TranslationQuestionState& state) { showTranslationSwitch(offered(state)); });
}

void TimerSectionWidget::showTranslationSwitch(bool offered)
{
    m_translation->setVisible(offered);
}

void TimerSectionWidget::followQuestion(qint64 number)
{
    // A test timed as a whole has no section to switch to. In a restricted one, a question that
    // belongs to no section leaves the countdown where it is.
    if (!m_isTestRestricted)
        return;
    const QString sectionId = TestHelper::getTestSectionIdFromCurrentQuestion(number, m_paper);
    if (sectionId.trimmed().isEmpty())
        return;
    // The index of the id serves as the index of the budget, which holds because the constructor
    // refuses a restricted test whose numbers of budgets and sections differ.
    m_countdown->switchTo(m_testSectionsId.indexOf(sectionId));
    redraw();
    noteClock();
}

void TimerSectionWidget::tick()
{
    redraw();
    noteClock();
    // Comes last, so that the final value is on the label and in the journal before the student is
    // moved or the submission opens.
    checkExpiry();
}

void TimerSectionWidget::stop()
{
    // Set even when the countdown is already paused, since it is what keeps a later tap on the
    // ring from resuming it.
    m_stopped = true;
    if (m_timer && m_timer->isActive()) {
        m_timer->pause();
        m_countdown->pause();
    }
}

void TimerSectionWidget::togglePause()
{
    if (m_stopped)
        return;
    if (m_timer->isActive()) {
        m_timer->pause();
        m_countdown->pause();
    } else {
        m_timer->resume();
        m_countdown->resume();
    }
    redraw();
    noteClock();
}

void TimerSectionWidget::redraw()
{
    const qint64 remaining = m_countdown->remainingSeconds();
    m_countdownLabel->setText(countdownText(remaining));
    // The ring gets the share of the whole test's time: 2700 seconds left of 5400 give 0.5. A
    // total of 0 gives 0 and avoids the division.
    m_ring->show(m_totalTimeSeconds > 0 ? double(remaining) / double(m_totalTimeSeconds) : 0, m_timer->isActive());
    // The title changes only with the window's width.
    const int titleWidth = std::max(40, window()->width() / 2);
    // Half the window, but at least 40 pixels: a window 400 wide gives 200. m_titleWidth starts at
    // 0, so the first redraw fits the title, and the ticks after it skip the measuring.
    if (titleWidth != m_titleWidth) {
        m_titleWidth = titleWidth;
        fitTitle(m_titleLabel, m_title, titleWidth);
    }
}

void TimerSectionWidget::noteClock()
{
    // The note carries the network clock's time, from which deductDowntime() works out after a
    // restart how long the app was down.
    if (m_exam.journal)
        m_exam.journal->recordClock(m_countdown->note(NetworkClock::nowMs()));
}

void TimerSectionWidget::checkExpiry()
{
    if (m_countdown->takeExpiry())
        expire();
}

void TimerSectionWidget::expire()
{
    // With first questions 1, 0 and 21, the end of the first section skips the empty second one
    // and leads to question 21 on page 20, as pages count from 0. If no section with questions
    // follows, the loop ends and the submission opens, as it does for a test timed as a whole.
    if (m_isTestRestricted) {
        // The next section the student can be moved to: one with questions.
        for (qsizetype next = m_countdown->current() + 1; next < m_sectionsQuestionCount.size(); ++next) {
            const qint64 first = m_sectionsQuestionCount[next];
            if (first <= 0)
                continue;
            if (m_exam.jumpToPage)
                m_exam.jumpToPage(first - 1);
            m_exam.questionNumberBloc.add(UpdateCurrentQuestionNumberEvent{.currQuestionNumber = first});
            return;
        }
    }
    if (m_exam.openForcedSubmission)
        m_exam.openForcedSubmission();
}

void TimerSectionWidget::deductDowntime(ExamClockRecord note)
{
    // Taken before the wait, because the countdown already runs while the network time is fetched
    // and that span must not be deducted as well.
    const std::chrono::milliseconds resumedAt = tk::monotonic();
    // The values are passed as parameters, not captured: the lambda object is gone after this
    // statement, while its coroutine may still be waiting. The bar can go in that time too, hence
    // the QPointer.
    tk::detach([](QPointer<TimerSectionWidget> bar, ExamClockRecord note,
                  std::chrono::milliseconds resumedAt) -> QCoro::Task<> {
        const std::optional<std::chrono::milliseconds> offset = co_await NetworkClock::measureOffset();
        if (!bar)
            co_return;
        NetworkClock::handOn(offset);
        if (!offset)
            qWarning() << "No network time: the exam's downtime is measured on the device clock";
        // Goes back to the moment of resuming: if the clock now reads 1,062,000 and the wait took
        // 2,000, the app resumed at 1,060,000. With a note from 1,000,000, 60 seconds are
        // deducted.
        const qint64 networkAtResume = NetworkClock::nowMs() - (tk::monotonic() - resumedAt).count();
        if (!note.paused)
            bar->m_countdown->deduct(std::chrono::milliseconds(networkAtResume - note.networkTimeMs));
        bar->redraw();
        bar->noteClock();
        // The downtime alone can use up the time left, so expiry is checked here without waiting
        // for a tick.
        bar->checkExpiry();
    }(QPointer(this), std::move(note), resumedAt));
}
