/*
 * Shows a section's questions with their solutions, one page per question. build sets up a
 * scrolling column with the title, a SolutionPager and the two buttons that drive it; the pager
 * calls back into makePage whenever it needs a page. makePage stacks the number row, the question,
 * the options and, if allowed and found, the solution parts. The static helpers hold the rules for
 * marks, texts and records and use no screen state. m_pager is null until build has run.
 */
#include "app/screens/test_series/test_results/show_solution.h"

#include "app/config/screen_factories.h"
#include "app/config/style/material_icon.h"
#include "app/helpers/page_route.h"
#include "app/helpers/test_web_view_switch.h"
#include "app/helpers/ui_helper_noe.h"
#include "app/screens/custom_scaffold.h"
#include "app/screens/test_series/result_colors.h"
#include "app/screens/test_series/result_pill_button.h"
#include "app/screens/test_series/test_results/solution_pager.h"
#include "app/ui/image_builder.h"
#include "app/ui/material_icon_view.h"
#include "app/ui/report_test_question.h"
#include "app/ui/save_question_status_widget.h"
#include "app/ui/tappable_card.h"
#include "app/ui/test_html_widget_selector.h"
#include "app/ui/text_style_apply.h"
#include "app/ui/widget_colors.h"
#include "toolkit/color/qcolor.h"
#include "toolkit/text/number_parse.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

constexpr MaterialIcon kSolutionReportIcon{0xE002};
const QColor kSolutionReportColor(0xFF, 0xC1, 0x07);
constexpr int kSolutionGap = 12;

// An option's white box with its rounded, coloured border; it takes no
// taps, so a drag that starts on it moves the pages.
class SolutionOptionBox final : public QWidget {
public:
    SolutionOptionBox(QColor border, double borderWidth) : m_border(std::move(border)), m_width(borderWidth)
    {
        setObjectName(QStringLiteral("solutionOption"));
    }

    [[nodiscard]] const QColor& border() const { return m_border; }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setBrush(Qt::white);
        painter.setPen(QPen(m_border, m_width));
        // A pen is centred on its path, so half of it would fall outside the widget and be cut
        // off. A border 2 wide moves the path in by 1, a border 1 wide by 0.5.
        const double inset = m_width / 2;
        painter.drawRoundedRect(QRectF(rect()).adjusted(inset, inset, -inset, -inset), 10, 10);
    }

private:
    QColor m_border;
    double m_width;
};

// Plain text on purpose: fragments with markup go through html() instead. The label has no parent
// until a layout takes it.
QLabel* solutionLabel(const QString& text, double size, int weight, tk::Color color)
{
    auto* label = new QLabel(text);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    applyTextStyle(label, {.color = color, .fontSize = size, .fontWeight = weight});
    return label;
}

// Folds an absent part into an empty string so that one test covers both. The callers dereference
// the optional only after this has returned true.
bool solutionPartShown(const std::optional<QString>& part)
{
    return !UIHelper::isStringNOE(part.value_or(QString()));
}

} // namespace

// Reads the web view switch once, so the pages of one screen share the same setting even though
// they are made at different times.
ShowSolution::ShowSolution(Properties properties, QWidget* parent)
    : tk::Screen(parent), m_properties(std::move(properties)), m_webView(testWebViewSwitch())
{
    setObjectName(QStringLiteral("ShowSolution"));
}

// The result points into the list that was passed in, so that list must outlive it and stay
// unchanged; makePage passes the member list, not a temporary. Records without an id are skipped.
const TestQuestionSolution* ShowSolution::findSolution(const QList<TestQuestionSolution>& solutions,
                                                       const QString& questionId)
{
    for (const TestQuestionSolution& solution : solutions) {
        if (solution.id && *solution.id == questionId)
            return &solution;
    }
    return nullptr;
}

// The answer is a comma-separated list of numbers counted from 1. For "1, 3" the positions 0 and 2
// are correct; position 1 is a wrong choice if it was selected and plain if not. The answer is
// checked first, so an option that is both chosen and correct is marked correct.
ShowSolution::OptionMark ShowSolution::optionMark(const QuestionDetails& question, qsizetype position)
{
    const qint64 number = position + 1;
    for (const QString& part : question.answer.split(u',')) {
        if (tk::parseInteger(part.trimmed()) == number)
            return OptionMark::correct;
    }
    // The bounds are tested here because the loop above never touches the options; a position
    // outside them that the answer does not list is plain.
    if (position >= 0 && position < question.options.size() && question.options.at(position).selected)
        return OptionMark::wrongChoice;
    return OptionMark::plain;
}

QString ShowSolution::optionText(const Option& option)
{
    const QString typed = option.optionval.value_or(QString());
    // An option with neither text gives an empty string, and makePage still draws its box.
    return UIHelper::isStringNOE(typed) ? option.option.value_or(QString()) : typed;
}

QWidget* ShowSolution::build()
{
    auto* column = new QWidget;
    fillBackground(column, Qt::white);
    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins(16, 8, 16, 16);
    layout->setSpacing(kSolutionGap);
    layout->addWidget(solutionLabel(QStringLiteral("Full Solution"), 25, 800, ResultColors::darkNavy));

    // The pager builds its first page inside its own constructor, before m_pager is assigned, so
    // makePage and what it calls must not use m_pager.
    m_pager = new SolutionPager(int(m_properties.questions.size()), m_properties.startIndex,
                                [this](int index) { return makePage(index); });
    layout->addWidget(m_pager);
    if (m_properties.questions.size() != 1)
        layout->addWidget(pagerButtons());
    // Takes the spare height when the content is shorter than the screen, so the content stays at
    // the top.
    layout->addStretch();

    auto* scroll = new QScrollArea;
    scroll->setFrameShape(QFrame::NoFrame);
    // The column follows the viewport's width, which gives the pager a definite width to wrap its
    // text and work out its height; there is nothing to scroll sideways.
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setWidget(column);
    return new CustomScaffold({.body = scroll, .title = QString()});
}

// No lazy wrapper is used here, unlike in the answer rows, because the pager already puts off
// making a page until it comes into view.
QWidget* ShowSolution::html(const QString& fragment) const
{
    return new TestHtmlWidgetSelector({.fragment = fragment, .forceWebView = m_webView});
}

// Called by the pager with an index below its page count, which is the size of this list, so at()
// stays in range. The page is returned without a parent and the pager adopts it.
QWidget* ShowSolution::makePage(int index)
{
    const QuestionDetails& question = m_properties.questions.at(index);
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("solutionPage"));
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(kSolutionGap);
    layout->addWidget(headerRow(question));
    layout->addWidget(html(question.question));

    for (qsizetype position = 0; position < question.options.size(); ++position) {
        const OptionMark mark = optionMark(question, position);
        QColor border = tk::toQColor(ResultColors::darkGrey);
        if (mark == OptionMark::correct)
            border = tk::toQColor(ResultColors::green);
        else if (mark == OptionMark::wrongChoice)
            border = tk::toQColor(ResultColors::red);
        // Marked options get a border twice as wide as plain ones, so the mark does not rest on
        // colour alone.
        auto* box = new SolutionOptionBox(border, mark == OptionMark::plain ? 1 : 2);
        auto* boxLayout = new QVBoxLayout(box);
        boxLayout->setContentsMargins(10, 4, 10, 4);
        // Option pictures are not shown here: an option with only a picture
        // is an empty box.
        boxLayout->addWidget(html(optionText(question.options.at(position))));
        layout->addWidget(box);
    }

    if (m_properties.showSolutions) {
        if (const TestQuestionSolution* solution = findSolution(m_properties.solutions, question.questionId))
            addSolutionParts(page, *solution);
    }
    return page;
}

QWidget* ShowSolution::headerRow(const QuestionDetails& question)
{
    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* number = solutionLabel(QStringLiteral("Question ") + QString::number(question.questionNumber), 14, 500,
                                 tk::Color(0xFF000000));
    // solutionLabel turns wrapping on; the number is meant to stay on one line in its pill.
    number->setWordWrap(false);
    number->setContentsMargins(10, 4, 10, 4);
    number->setStyleSheet(QStringLiteral("background: #EEEEEE; border-radius: 6px;"));
    layout->addWidget(number);
    // The widget gets a copy of the question with this screen's test and series ids set; the
    // question in m_properties stays as it is.
    layout->addWidget(new SaveQuestionStatusWidget(
        {.question = question.copyWith({.testId = m_properties.testId, .testSeriesId = m_properties.testSeriesId}),
         .testId = m_properties.testId,
         .seriesId = m_properties.testSeriesId,
         .onRemove = {}}));
    layout->addStretch();
    // The question is captured by value because the dialog opens long after this call's reference
    // parameter has gone.
    auto* report =
        new TappableCard([this, question] { showReportTestQuestionDialog(this, question, m_properties.testId); });
    report->setObjectName(QStringLiteral("solutionReport"));
    (new QHBoxLayout(report))->addWidget(new MaterialIconView(kSolutionReportIcon, 24, kSolutionReportColor));
    report->layout()->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(report);
    return row;
}

// Appends to the end of the page, so the order of the blocks here is the order on screen. The cast
// relies on makePage giving the page a QVBoxLayout; another layout type there would make it
// undefined behaviour.
void ShowSolution::addSolutionParts(QWidget* page, const TestQuestionSolution& solution) const
{
    auto* layout = static_cast<QVBoxLayout*>(page->layout());
    if (solutionPartShown(solution.solutionHeading))
        layout->addWidget(html(*solution.solutionHeading));
    // Only its presence is tested, so a text that is there but empty still adds an HTML widget.
    if (solution.solutionText)
        layout->addWidget(html(*solution.solutionText));
    if (solutionPartShown(solution.solutionVideo)) {
        // The link is copied into the callback, which therefore does not depend on the `solution`
        // reference at the time of the tap.
        auto* video = new ResultPillButton(
            QStringLiteral("Watch Video Solution"),
            {.fill = Qt::transparent,
             .textColor = tk::toQColor(ResultColors::blue),
             .fontWeight = 600,
             .padding = {0, 6, 0, 6}},
            [this, url = *solution.solutionVideo] {
                // The player opens with its app bar and waits for the student.
                moveTo(this, ScreenFactories::shared().make({ScreenId::GeneralVideoPlayer, {url, true, false}}));
            });
        video->setObjectName(QStringLiteral("watchVideoSolution"));
        layout->addWidget(video);
    }
    // The braces copy both optionals into a temporary list that lives as long as the loop.
    for (const std::optional<QString>& image : {solution.solutionImage1, solution.solutionImage2}) {
        if (solutionPartShown(image))
            layout->addWidget(new ImageBuilder({.imageUrl = *image, .fit = BoxFit::Contain, .radius = 0}));
    }
}

// The callbacks read m_pager at the tap, after build has set it. On the first and last page the
// buttons need no disabling: animateToPage ignores index -1 and an index equal to the page count.
QWidget* ShowSolution::pagerButtons()
{
    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 4, 0, 4);
    const ResultPillButton::Look look{.fill = tk::toQColor(ResultColors::darkNavy),
                                      .textColor = QColor(0xEE, 0xEE, 0xEE),
                                      .fontSize = 15,
                                      .radius = 20,
                                      .padding = {22, 8, 22, 8}};
    auto* previous = new ResultPillButton(QStringLiteral("Prev"), look, [this] { m_pager->previousPage(); });
    previous->setObjectName(QStringLiteral("solutionPrev"));
    auto* next = new ResultPillButton(QStringLiteral("Next"), look, [this] { m_pager->nextPage(); });
    next->setObjectName(QStringLiteral("solutionNext"));
    layout->addWidget(previous);
    layout->addStretch();
    layout->addWidget(next);
    return row;
}
