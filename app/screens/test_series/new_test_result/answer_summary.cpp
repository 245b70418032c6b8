/*
 * Lists an attempt's questions by section under outcome filters, with a switch between two
 * languages. The constructor copies the six outcome lists; chooseLists() derives the working pair
 * and the shown map from them, the selected label and the language flag. A filter or language tap
 * changes one of those inputs inside setState and derives again, and build() lays out header,
 * filters and section blocks from the result. Cards call back into openSolution(), which reads the
 * same shown map, so an index is only meaningful for the filter and language in force.
 */
#include "app/screens/test_series/new_test_result/answer_summary.h"

#include "app/blocs/saved_questions/saved_questions_bloc.h"
#include "app/helpers/page_route.h"
#include "app/helpers/test_helper.h"
#include "app/screens/test_series/new_test_result/solution_question_card.h"
#include "app/screens/test_series/result_colors.h"
#include "app/screens/test_series/result_pill_button.h"
#include "app/screens/test_series/test_results/show_solution.h"
#include "app/ui/tappable_card.h"
#include "app/ui/text_style_apply.h"
#include "toolkit/color/qcolor.h"
#include "toolkit/provider/provider_scope.h"
#include "toolkit/text/dart_text.h"
#include "toolkit/widgets/bloc_builder.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

// A picture of the app's assets at `height`, tinted where it is opaque
// when `tint` is valid.
QLabel* answerSummaryPicture(const QString& asset, int height, const QColor& tint = QColor())
{
    // The width follows the height, keeping the picture's proportions.
    QPixmap picture = QPixmap(QStringLiteral(":/") + asset).scaledToHeight(height, Qt::SmoothTransformation);
    if (tint.isValid()) {
        QPainter painter(&picture);
        // SourceIn keeps the picture's own alpha and replaces its colour, so the transparent parts
        // stay transparent. The enclosing block ends the painter before the pixmap goes to the
        // label.
        painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
        painter.fillRect(picture.rect(), tint);
    }
    auto* label = new QLabel;
    label->setPixmap(picture);
    return label;
}

} // namespace

AnswerSummary::AnswerSummary(const TestHelper& result, Properties properties, QWidget* parent)
    : tk::Screen(parent),
      m_correct(result.correctQuestionsMap),
      m_incorrect(result.incorrectQuestionsMap),
      m_unattempted(result.unattemptedQuestionsMap),
      m_correctTranslation(result.correctTranslationQuestionsMap),
      m_incorrectTranslation(result.incorrectTranslationQuestionsMap),
      m_unattemptedTranslation(result.unattemptedTranslationQuestionsMap),
      m_properties(std::move(properties))
{
    setObjectName(QStringLiteral("AnswerSummary"));
    // Fills the shown map at once, so the getters and openSolution() have valid content before the
    // first build.
    chooseLists();
}

// Counts questions, not sections: lists of 3, 0 and 2 give 5, and a map whose lists are all empty
// gives 0.
qsizetype AnswerSummary::totalListItems(const QuestionsByTitle& map)
{
    qsizetype total = 0;
    for (const auto& entry : map.entries())
        total += entry.second.size();
    return total;
}

// Only `first` changes. Merging {A: 1 question, B: 4} into {A: 2} leaves A with 3, its earlier two
// in front, and B with 4.
void AnswerSummary::mergeMap(QuestionsByTitle& first, const QuestionsByTitle& second)
{
    for (const auto& [title, questions] : second.entries()) {
        if (QList<QuestionDetails>* known = first.find(title))
            known->append(questions);
        else
            first.put(title, questions);
    }
}

// Both language lists are set whichever language is shown, because offersTranslation() compares
// the two.
void AnswerSummary::chooseLists()
{
    if (m_selectedLabel == kCorrect) {
        m_first = m_correct;
        m_second = m_correctTranslation;
        m_type = AnswerSummaryType::correct;
    } else if (m_selectedLabel == kIncorrect) {
        m_first = m_incorrect;
        m_second = m_incorrectTranslation;
        m_type = AnswerSummaryType::incorrect;
    } else if (m_selectedLabel == kUnattempted) {
        m_first = m_unattempted;
        m_second = m_unattemptedTranslation;
        m_type = AnswerSummaryType::unattempted;
    } else {
        // New maps each time: the result's own lists stay as they are.
        m_first = QuestionsByTitle();
        // The order of the maps fixes the order inside a section: with 2 correct, 1 incorrect and
        // 1 unattempted question, index 2 is the incorrect one. The translations below merge in
        // the same order, which keeps the outcomes in the same sequence in both languages.
        for (const QuestionsByTitle* map : {&m_correct, &m_incorrect, &m_unattempted})
            mergeMap(m_first, *map);
        m_second = QuestionsByTitle();
        for (const QuestionsByTitle* map : {&m_correctTranslation, &m_incorrectTranslation, &m_unattemptedTranslation})
            mergeMap(m_second, *map);
        m_type = AnswerSummaryType::all;
    }
    // Must come last, as it copies one of the two maps chosen above. The language flag outlives a
    // change of filter.
    m_selected = m_isTranslated ? m_second : m_first;
}

// Compares totals only, not titles or ids: 10 and 10 offer the switch, 10 and 9 do not, and
// neither do 0 and 0. It reads the current filter's lists, so the answer can differ between
// filters.
bool AnswerSummary::offersTranslation() const
{
    const qsizetype first = totalListItems(m_first);
    return first > 0 && totalListItems(m_second) == first;
}

// Choosing the lists inside setState makes the getters agree with the new label immediately,
// without waiting for the rebuild.
void AnswerSummary::selectFilter(const QString& label)
{
    setState([&] {
        m_selectedLabel = label;
        chooseLists();
    });
}

void AnswerSummary::toggleTranslation()
{
    setState([&] {
        m_isTranslated = !m_isTranslated;
        chooseLists();
    });
}

// `index` counts within the section's list in the shown map. A title that map lacks opens the
// solution pages with an empty question list.
void AnswerSummary::openSolution(const QString& sectionName, int index)
{
    const QList<QuestionDetails>* found = m_selected.find(sectionName);
    const QList<QuestionDetails> questions = found ? *found : QList<QuestionDetails>();
    // The second-language solutions are used only when that language is on and they were supplied;
    // otherwise the first-language ones stand in.
    const QList<TestQuestionSolution> solutions = m_isTranslated && m_properties.translationSolutions
                                                      ? *m_properties.translationSolutions
                                                      : m_properties.solutions;
    moveTo(this,
           new ShowSolution({.questions = questions,
                             .startIndex = index,
                             .kind = m_type,
                             .solutions = solutions,
                             .testId = m_properties.test.id.is_null() ? QString() : tk::dartText(m_properties.test.id),
                             .testSeriesId = m_properties.test.testSeriesId.is_null()
                                                 ? QString()
                                                 : tk::dartText(m_properties.test.testSeriesId),
                             .showSolutions = SolutionQuestionCard::showsSolutions(m_properties.test)}));
}

QWidget* AnswerSummary::build()
{
    // Recomputed on every build, as the filter or the language may have
    // changed.
    chooseLists();
    auto* column = new QWidget;
    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins(16, 12, 16, 12);
    layout->setSpacing(12);
    layout->addWidget(header());
    layout->addWidget(filterRow());
    // Tests the number of questions rather than of titles, so a map holding only empty sections
    // also gets the "No data available" view.
    const bool any = totalListItems(m_selected) > 0;
    if (!any) {
        layout->addSpacing(40);
        auto* picture = answerSummaryPicture(QStringLiteral("assets/images/new_test_result_no_data.png"), 160);
        layout->addWidget(picture, 0, Qt::AlignHCenter);
        auto* text = new QLabel(QStringLiteral("No data available"));
        text->setObjectName(QStringLiteral("answerSummaryNoData"));
        applyTextStyle(text, {.color = tk::Color(0xFF000000), .fontSize = 18, .fontWeight = 500});
        layout->addWidget(text, 0, Qt::AlignHCenter);
        layout->addSpacing(40);
        layout->addStretch();
        return column;
    }
    // Empty sections are left out, as an empty block would still take up the layout's spacing.
    // Only the title is passed on, and the block looks its list up itself.
    for (const auto& entry : m_selected.entries()) {
        if (!entry.second.isEmpty())
            layout->addWidget(sectionBlock(entry.first));
    }
    // Takes the spare height, keeping the sections together at the top.
    layout->addStretch();
    return column;
}

QWidget* AnswerSummary::header()
{
    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* title = new QLabel(QStringLiteral("Solutions"));
    applyTextStyle(title, {.color = tk::Color(0xFF000000), .fontSize = 20, .fontWeight = 700});
    layout->addWidget(title);
    layout->addStretch();
    // Needs chooseLists() to have run for the current filter, which build() does before calling
    // this.
    if (offersTranslation()) {
        auto* icon = new TappableCard([this] { toggleTranslation(); });
        icon->setObjectName(QStringLiteral("answerSummaryTranslation"));
        auto* iconLayout = new QHBoxLayout(icon);
        iconLayout->setContentsMargins(0, 0, 0, 0);
        iconLayout->addWidget(answerSummaryPicture(QStringLiteral("assets/images/translation.png"), 24, Qt::black));
        layout->addWidget(icon);
    }
    return row;
}

QWidget* AnswerSummary::filterRow()
{
    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(10);
    layout->addWidget(filterButton(kCorrect, tk::toQColor(ResultColors::green)));
    layout->addWidget(filterButton(kIncorrect, tk::toQColor(ResultColors::redAccent)));
    layout->addWidget(filterButton(kUnattempted, tk::toQColor(ResultColors::grey)));
    if (m_properties.showAll)
        layout->addWidget(filterButton(kAll, tk::toQColor(ResultColors::cyan)));
    layout->addStretch();
    // Scrolls sideways when the buttons do not fit.
    auto* scroll = new QScrollArea;
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    scroll->setWidget(row);
    // Measured after the buttons are added, since the height comes from the finished row. A fixed
    // height stops the scroll area from stretching vertically in the column.
    scroll->setFixedHeight(row->sizeHint().height() + 4);
    scroll->setStyleSheet(QStringLiteral("background: transparent;"));
    return scroll;
}

QWidget* AnswerSummary::filterButton(const QString& label, const QColor& color)
{
    // The chosen button is filled with its colour and has white text; the others show the colour
    // as border and text only. A label that matches no button leaves them all unfilled while the
    // merged view is shown.
    const bool selected = label == m_selectedLabel;
    auto* button = new ResultPillButton(label,
                                        {.fill = selected ? color : QColor(Qt::transparent),
                                         .border = color,
                                         .textColor = selected ? QColor(Qt::white) : color,
                                         .fontSize = 14,
                                         .radius = 8,
                                         .padding = {14, 6, 14, 6}},
                                        [this, label] { selectFilter(label); });
    button->setObjectName(QStringLiteral("answerSummaryFilter"));
    return button;
}

// The bloc's state is not read here; its changes only cause the cards to be built again.
QWidget* AnswerSummary::sectionBlock(const QString& sectionName)
{
    return new tk::BlocBuilder(
        tk::read<SavedQuestionsBloc>(this), [this, sectionName](const SavedQuestionsState&, QWidget*) -> QWidget* {
            auto* block = new QWidget;
            auto* layout = new QVBoxLayout(block);
            layout->setContentsMargins(0, 0, 0, 0);
            layout->setSpacing(4);
            // Looked up on each rebuild instead of captured as a pointer, because chooseLists()
            // replaces the map's contents. A missing title gives an empty block.
            const QList<QuestionDetails>* questions = m_selected.find(sectionName);
            for (qsizetype index = 0; questions && index < questions->size(); ++index) {
                // The callback captures title and index by value, so it stays valid after the loop
                // and resolves them against the map shown when the card is used.
                layout->addWidget(new SolutionQuestionCard(
                    {.sectionName = sectionName,
                     .test = m_properties.test,
                     .question = questions->at(index),
                     .type = m_type,
                     .webView = m_properties.webView,
                     .onSeeFullSolution = [this, sectionName, index] { openSolution(sectionName, int(index)); }}));
            }
            return block;
        });
}
