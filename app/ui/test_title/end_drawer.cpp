/*
 * Shows the exam's sections with their counts and question circles, and turns taps into moves or a
 * submission. paperChanged() maps the paper controller's state to one content widget and rebuilds
 * it whole, both on a new state and when a section is folded. m_paper holds a copy of the paper on
 * display and is empty while a status is shown, which is how the tap handlers know whether they
 * may act. ExamNavigation decides what a step may do; the drawer carries out its verdict through
 * m_hooks, closing before it moves on.
 */
#include "app/ui/test_title/end_drawer.h"

#include "app/blocs/test_series/question_number/question_number_bloc.h"
#include "app/blocs/test_series/test_paper_bloc/test_paper_bloc.h"
#include "app/helpers/test_helper.h"
#include "app/helpers/ui_helper_messages.h"
#include "app/ui/loading.h"
#include "app/ui/no_data.h"
#include "app/ui/offline_text.h"
#include "app/ui/primary_button.h"
#include "app/ui/secondary_button.h"
#include "app/ui/tappable_card.h"
#include "app/ui/test_title/exam_confirm_dialog.h"
#include "app/ui/test_title/exam_navigation.h"
#include "app/ui/text_style_apply.h"
#include "app/ui/widget_colors.h"
#include "toolkit/async/detach.h"
#include "toolkit/bloc/subscription.h"
#include "toolkit/navigation/navigator.h"
#include "toolkit/overlay/dialog_route.h"
#include "toolkit/provider/provider_scope.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QProgressBar>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

const QColor kDrawerAttempted(0x4C, 0xAF, 0x50);
const QColor kDrawerMarked(0xFF, 0xC1, 0x07);
const QColor kDrawerGrey(0x9E, 0x9E, 0x9E);
constexpr int kCirclesPerRow = 6;
constexpr int kCircleSize = 36;
// A question's number in the look of its state.
class DrawerQuestionCircle final : public QWidget {
public:
    DrawerQuestionCircle(qint64 number, qint64 state, QWidget* parent = nullptr)
        : QWidget(parent), m_number(number), m_state(state)
    {
        setFixedSize(kCircleSize, kCircleSize);
        setObjectName(QStringLiteral("questionCircle%1").arg(number));
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const QRectF outer = QRectF(rect()).adjusted(1.5, 1.5, -1.5, -1.5);
        // States 2 and 3 both get the green disc, and 3 adds the amber ring around it. Every other
        // state is drawn as a hollow grey circle.
        const bool filled = m_state == 2 || m_state == 3;
        if (m_state == 3) {
            painter.setPen(QPen(kDrawerMarked, 3));
            painter.setBrush(Qt::NoBrush);
            painter.drawEllipse(outer);
        }
        // In a circle of 36 the outer outline is 33 across and the disc 25. The ring's pen reaches
        // 1.5 inwards, which leaves a gap of 2.5 between ring and disc.
        const QRectF inner = m_state == 3 ? outer.adjusted(4, 4, -4, -4) : outer;
        painter.setPen(filled ? Qt::NoPen : QPen(kDrawerGrey, 1.5));
        painter.setBrush(filled ? QBrush(kDrawerAttempted) : Qt::NoBrush);
        painter.drawEllipse(inner);
        QFont font = painter.font();
        // Three digits need the smaller type to fit.
        font.setPixelSize(m_number > 99 ? 11 : 14);
        painter.setFont(font);
        painter.setPen(filled ? Qt::white : kDrawerGrey);
        painter.drawText(rect(), Qt::AlignCenter, QString::number(m_number));
    }

private:
    qint64 m_number;
    qint64 m_state;
};

// A legend or count symbol: a ring, or a filled circle.
QLabel* drawerSymbol(const QColor& color, bool filled, int size)
{
    // The picture has twice the pixels and a device pixel ratio of 2, so it stays sharp on dense
    // screens while the drawing below works in logical units. A size of 18 gives 36 by 36 pixels
    // and a circle 15 units across.
    QPixmap picture(size * 2, size * 2);
    picture.setDevicePixelRatio(2);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(filled ? Qt::NoPen : QPen(color, 2));
    painter.setBrush(filled ? QBrush(color) : Qt::NoBrush);
    painter.drawEllipse(QRectF(1.5, 1.5, size - 3, size - 3));
    // Painting has to end before the pixmap is handed to the label, since the painter would
    // otherwise still be active on it.
    painter.end();
    auto* label = new QLabel;
    label->setPixmap(picture);
    return label;
}

QLabel* drawerText(const QString& text, double size, int weight = 400)
{
    auto* label = new QLabel(text);
    // Plain text keeps a section title that contains markup characters from being read as rich
    // text.
    label->setTextFormat(Qt::PlainText);
    applyTextStyle(label, {.color = tk::Color(0xFF212121), .fontSize = size, .fontWeight = weight});
    return label;
}

QList<qint64> statesOf(const TestAnswerSection& section)
{
    QList<qint64> states;
    for (const QuestionDetails& question : section.questions)
        states.append(question.state);
    return states;
}

} // namespace

// Marked questions count as done: 3 attempted, 1 marked and 6 unattempted give 4 / 10 = 0.4. The
// early return keeps an empty section from dividing zero by zero.
double TestEndDrawer::Counts::progress() const
{
    if (attempted + unattempted == 0)
        return 0;
    return double(attempted + marked) / double(attempted + unattempted + marked);
}

// States other than 1, 2 and 3 are left out, so the three counts can add up to less than the
// number of questions.
TestEndDrawer::Counts TestEndDrawer::countsOf(const QList<qint64>& states)
{
    Counts counts;
    for (const qint64 state : states) {
        if (state == 1)
            ++counts.unattempted;
        else if (state == 2)
            ++counts.attempted;
        else if (state == 3)
            ++counts.marked;
    }
    return counts;
}

TestEndDrawer::TestEndDrawer(Hooks hooks, QWidget* parent)
    : QWidget(parent), m_hooks(std::move(hooks)), m_column(new QVBoxLayout(this))
{
    setObjectName(QStringLiteral("TestEndDrawer"));
    setAutoFillBackground(true);
    fillBackground(this, Qt::white);
    m_column->setContentsMargins(0, 0, 0, 0);
    TestPaperBloc& papers = tk::read<TestPaperBloc>(parent);
    m_subscription = std::make_unique<tk::Subscription>(papers.subscribe([this](const TestPaperState& state) {
        const auto* loaded = std::get_if<TestPaperLoaded>(&state);
        // A loaded state flagged timeOnly is skipped, so the widgets are not rebuilt for it and
        // m_paper keeps the copy from the last full update.
        if (!loaded || !loaded->timeOnly)
            paperChanged();
    }));
    // The subscription covers later changes; this call draws the state that is there already.
    paperChanged();
}

TestEndDrawer::~TestEndDrawer() = default;

// std::get throws if the controller holds another kind of state, so this relies on a current
// question being set.
qint64 TestEndDrawer::currentNumber() const
{
    return std::get<CurrentQuestionNumberState>(tk::read<QuestionNumberBloc>(this).state()).questionNumber;
}

void TestEndDrawer::paperChanged()
{
    const TestPaperState& state = tk::read<TestPaperBloc>(this).state();
    if (const auto* error = std::get_if<TestPaperError>(&state))
        showStatus(new NoData(error->message, NoDataScreenType::defaultType));
    else if (std::holds_alternative<TestPaperLoading>(state))
        showStatus(new Loading);
    else if (const auto* loaded = std::get_if<TestPaperLoaded>(&state))
        showLoaded(*loaded);
    else
        showStatus(new Offline);
}

// Replaces the content and takes over the new widget through the layout. The old widgets are
// deleted, so pointers into them must not be kept across a call. Clearing m_paper here disables
// the question circles and the section submission until showLoaded() stores a new copy.
void TestEndDrawer::showStatus(QWidget* status)
{
    m_paper.reset();
    delete m_content;
    m_content = status;
    m_column->addWidget(status);
}

void TestEndDrawer::showLoaded(const TestPaperLoaded& loaded)
{
    const TestAnswerPaper& paper = *loaded.paper;
    auto* body = new QWidget;
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(16, 16, 16, 16);
    column->setSpacing(10);
    // The legend uses the same colours and fill as the count symbols in each section header.
    const auto legendRow = [column](const QColor& color, bool filled, const QString& text) {
        auto* row = new QHBoxLayout;
        row->setSpacing(10);
        row->addWidget(drawerSymbol(color, filled, 18));
        row->addWidget(drawerText(text, 14));
        row->addStretch();
        column->addLayout(row);
    };
    legendRow(kDrawerMarked, false, QStringLiteral("Marked for review"));
    legendRow(kDrawerAttempted, true, QStringLiteral("Attempted"));
    legendRow(kDrawerGrey, false, QStringLiteral("Unattempted"));
    for (qsizetype index = 0; index < paper.testSections.size(); ++index)
        column->addWidget(sectionEntry(paper, index));
    column->addStretch();

    // The section button is added for restricted tests alone; the button for the whole test is
    // there in either case.
    if (TestHelper::isTestRestricted(paper.time)) {
        auto* submitSection = new SecondaryButton(
            {.onPressed = [this] { tk::detach(confirmSubmitSection()); }, .title = QStringLiteral("Submit Section")});
        submitSection->setObjectName(QStringLiteral("submitSection"));
        column->addWidget(submitSection);
    }
    auto* submitTest =
        new PrimaryButton({.onPressed = [this] { m_hooks.submitTest(); }, .title = QStringLiteral("Submit Test")});
    submitTest->setObjectName(QStringLiteral("drawerSubmitTest"));
    column->addWidget(submitTest);

    auto* scroll = new QScrollArea;
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setWidget(body);
    // The order matters: showStatus() clears m_paper, so the copy can be stored only after it. The
    // paper is still readable at that point because it belongs to the controller's state and not
    // to the old content.
    showStatus(scroll);
    m_paper = std::make_unique<TestAnswerPaper>(paper);
}

// Builds the header with title, progress and counts, and adds the circles when the section is
// expanded. The index identifies the section in m_expanded and in the object names, so it must be
// the position in testSections.
QWidget* TestEndDrawer::sectionEntry(const TestAnswerPaper& paper, qsizetype index)
{
    const TestAnswerSection& section = paper.testSections.at(index);
    const Counts counts = countsOf(statesOf(section));
    auto* entry = new QWidget;
    entry->setObjectName(QStringLiteral("sectionEntry%1").arg(index));
    auto* column = new QVBoxLayout(entry);
    column->setContentsMargins(0, 4, 0, 4);
    column->setSpacing(6);

    auto* header = new TappableCard([this, index] { toggleSection(index); });
    header->setObjectName(QStringLiteral("sectionHeader%1").arg(index));
    auto* headerColumn = new QVBoxLayout(header);
    headerColumn->setContentsMargins(0, 0, 0, 0);
    auto* titleRow = new QHBoxLayout;
    titleRow->addWidget(drawerText(section.sectionTitle, 15, 600), 1);
    titleRow->addWidget(
        drawerText(m_expanded.contains(index) ? QStringLiteral("\u25B4") : QStringLiteral("\u25BE"), 15));
    headerColumn->addLayout(titleRow);
    auto* progress = new QProgressBar;
    progress->setObjectName(QStringLiteral("sectionProgress"));
    progress->setRange(0, 1000);
    // The bar has a thousand steps, and adding 0.5 rounds to the nearest: 2 of 3 gives 666.67 and
    // is set as 667.
    progress->setValue(int(counts.progress() * 1000 + 0.5));
    progress->setTextVisible(false);
    progress->setFixedHeight(4);
    headerColumn->addWidget(progress);
    auto* countRow = new QHBoxLayout;
    countRow->setSpacing(6);
    const auto count = [countRow](const QColor& color, bool filled, qint64 value, const char* name) {
        countRow->addWidget(drawerSymbol(color, filled, 12));
        QLabel* label = drawerText(QString::number(value), 13);
        label->setObjectName(QString::fromLatin1(name));
        countRow->addWidget(label);
        countRow->addSpacing(8);
    };
    count(kDrawerMarked, false, counts.marked, "markedCount");
    count(kDrawerAttempted, true, counts.attempted, "attemptedCount");
    count(kDrawerGrey, false, counts.unattempted, "unattemptedCount");
    countRow->addStretch();
    headerColumn->addLayout(countRow);
    column->addWidget(header);

    // A folded section ends with its header, so no circles are created for it.
    if (!m_expanded.contains(index))
        return entry;
    if (section.questions.isEmpty()) {
        column->addSpacing(8);
        return entry;
    }
    auto* grid = new QGridLayout;
    grid->setSpacing(8);
    for (qsizetype position = 0; position < section.questions.size(); ++position) {
        const QuestionDetails& question = section.questions.at(position);
        // The number is captured by value because the handler runs long after this loop's
        // reference has gone.
        auto* tap = new TappableCard([this, number = question.questionNumber] { tapQuestion(number); });
        auto* circleBox = new QHBoxLayout(tap);
        circleBox->setContentsMargins(0, 0, 0, 0);
        circleBox->addWidget(new DrawerQuestionCircle(question.questionNumber, question.state));
        // Circles fill rows from the left: position 13 lands in row 2, column 1, both counted from
        // zero.
        grid->addWidget(tap, int(position / kCirclesPerRow), int(position % kCirclesPerRow));
    }
    // The column after the last circle takes the spare width, which keeps the circles packed to
    // the left.
    grid->setColumnStretch(kCirclesPerRow, 1);
    column->addLayout(grid);
    return entry;
}

void TestEndDrawer::toggleSection(qsizetype index)
{
    // remove() reports whether the index was in the set, so one call both tests and folds. The set
    // outlives the rebuild that follows, and so the other sections stay as they were.
    if (!m_expanded.remove(index))
        m_expanded.insert(index);
    paperChanged();
}

void TestEndDrawer::tapQuestion(qint64 number)
{
    if (!m_paper)
        return;
    // The rules are asked with the paper on display and the question that is current at the time
    // of the tap. The answer is a refusal to show, a target to move to, or neither, in which case
    // the drawer stays open.
    const ExamStep step =
        ExamNavigation(*m_paper, m_hooks.attemptMandatory, {}).questionCircle(number, currentNumber());
    if (!step.refusal.isEmpty()) {
        UIHelper::showMessage(this, step.refusal);
        return;
    }
    if (!step.target)
        return;
    m_hooks.close();
    m_hooks.moveTo(*step.target);
}

// Asks first and then lets ExamNavigation choose between moving to another question and offering
// to submit the whole test.
QCoro::Task<> TestEndDrawer::confirmSubmitSection()
{
    const QPointer<TestEndDrawer> self = this;
    QString question = QStringLiteral("Are you sure you want to submit this section?");
    QString name = QStringLiteral("submitSection");
    const bool submit = co_await askInExam(this, std::move(question), std::move(name));
    // While the question was open the drawer may have been destroyed or the paper replaced by a
    // status. The pointer is therefore tested before the members, and the paper and current number
    // are read after the answer, not before it.
    if (!self || !submit || !self->m_paper)
        co_return;
    const ExamStep step =
        ExamNavigation(*self->m_paper, self->m_hooks.attemptMandatory, {}).submitSection(self->currentNumber());
    self->m_hooks.close();
    // A target takes precedence; the whole test is offered for submission when there is nowhere to
    // move to and the step allows it.
    if (step.target)
        self->m_hooks.moveTo(*step.target);
    else if (step.offersSubmission)
        self->m_hooks.submitTest();
}
