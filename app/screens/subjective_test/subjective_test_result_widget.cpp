/*
 * Draws the marked result of a subjective test, rebuilt from scratch for each attempt state. The
 * constructor hands the observable attempt to a BlocBuilder, which calls draw(); draw() picks a
 * placeholder or, for a loaded state with a result, resultCard(). The card is put together from
 * top to bottom with the free helpers above it, and the remark, sections, questions and buttons
 * are left out when there is nothing to show. The widget keeps no fields of its own, so button
 * callbacks carry the ids and links they need.
 */
#include "app/screens/subjective_test/subjective_test_result_widget.h"

#include "app/helpers/test_web_view_switch.h"
#include "app/helpers/ui_helper_dates.h"
#include "app/helpers/ui_helper_noe.h"
#include "app/screens/subjective_test/subjective_test_links.h"
#include "app/screens/subjective_test/subjective_test_parts.h"
#include "app/ui/loading.h"
#include "app/ui/no_data.h"
#include "app/ui/offline_text.h"
#include "app/ui/primary_button.h"
#include "app/ui/secondary_button.h"
#include "app/ui/test_html_widget_selector.h"
#include "toolkit/widgets/bloc_builder.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

#include <array>

namespace {

using namespace subjective_test_parts;

constexpr tk::Color kResultCaptionColor{0xFF757575};
constexpr tk::Color kResultValueColor{0xFF212121};
constexpr int kResultPadding = 16;
const TextStyle kCaptionStyle{.color = kResultCaptionColor, .fontSize = 13};
const TextStyle kValueStyle{.color = kResultValueColor, .fontSize = 16, .fontWeight = 600};
const TextStyle kHeadingStyle{.color = kResultValueColor, .fontSize = 18, .fontWeight = 700};

QString textOrEmpty(const std::optional<QString>& value)
{
    return value.value_or(QString());
}

// False for an absent value as well as for one isStringNOE() rejects. Callers dereference the
// optional right after this check, so nullopt must stay false.
bool filled(const std::optional<QString>& value)
{
    return value && !UIHelper::isStringNOE(*value);
}

// "yMMMd"; a date the server sent in a form that did not read shows empty.
QString shownDate(const std::optional<QDateTime>& date)
{
    return date ? UIHelper::getFormattedDate(*date, QStringLiteral("yMMMd")) : QString();
}

QFrame* line(QFrame::Shape shape)
{
    auto* divider = new QFrame;
    divider->setFrameShape(shape);
    divider->setStyleSheet(QStringLiteral("color: #E0E0E0;"));
    return divider;
}

// A caption over its value, or, for a section, its name over its marks.
QWidget* buildStats(const QString& caption, const QString& value, bool isForSectionData = false)
{
    // A section swaps the two styles: its name is large and bold, its marks small. In a plain
    // figure such as "Rank" the caption is small and the number below it bold.
    return figure(caption, isForSectionData ? kValueStyle : kCaptionStyle, value,
                  isForSectionData ? kCaptionStyle : kValueStyle);
}

// Refers into the result it was made from and must not outlive it; copying a Section copies no
// text.
struct Section {
    const std::optional<QString>& name;
    const std::optional<QString>& marks;
};

std::array<Section, 5> sectionsOf(const SubjectiveTestAttemptResult& result)
{
    return {{{result.section1Name, result.section1Marks},
             {result.section2Name, result.section2Marks},
             {result.section3Name, result.section3Marks},
             {result.section4Name, result.section4Marks},
             {result.section5Name, result.section5Marks}}};
}

// Returns nullptr when no section passes showSection(), so the caller must test before adding it.
// Sections keep their order but leave no gap: with just 1 and 4 filled, their two figures stand
// side by side.
QWidget* sectionsStrip(const SubjectiveTestAttemptResult& result)
{
    auto* row = new QWidget;
    auto* figures = new QHBoxLayout(row);
    figures->setContentsMargins(0, 0, 0, 0);
    figures->setSpacing(24);
    int shownCount = 0;
    for (int number = 1; number <= 5; ++number) {
        if (!SubjectiveTestResultWidget::showSection(result, number))
            continue;
        // showSection() has checked both optionals, so the dereferences below hold. The array is a
        // temporary, but the copied Section refers to `result`, not to the array.
        const Section section = sectionsOf(result)[number - 1];
        figures->addWidget(buildStats(*section.name, *section.marks, true));
        ++shownCount;
    }
    // `row` has no parent yet, so nothing else would free it.
    if (shownCount == 0) {
        delete row;
        return nullptr;
    }
    figures->addStretch();
    auto* strip = new QWidget;
    auto* column = new QVBoxLayout(strip);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(text(QStringLiteral("Sections"), kCaptionStyle));
    auto* scroll = new QScrollArea;
    scroll->setObjectName(QStringLiteral("resultSections"));
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setWidget(row);
    // With the vertical bar off, the height has to fit the row: its size hint, measured once the
    // figures are in it, plus 6 pixels.
    scroll->setFixedHeight(row->sizeHint().height() + 6);
    scroll->setStyleSheet(QStringLiteral("QScrollArea, QScrollArea > QWidget > QWidget { background: transparent; }"));
    column->addWidget(scroll);
    return strip;
}

// One answered question, numbered from 1; odd-numbered blocks on white.
QWidget* answeredQuestion(const QnaResponse& answer, int number)
{
    auto* block = new QFrame;
    block->setObjectName(QStringLiteral("answeredQuestion"));
    // Numbers 1, 3 and 5 turn white; 2 and 4 let the card's grey show. The name selector keeps the
    // style off the widgets inside the block.
    if (number % 2 == 1)
        block->setStyleSheet(QStringLiteral("#answeredQuestion { background: #FFFFFF; border-radius: 8px; }"));
    auto* column = new QVBoxLayout(block);
    column->setContentsMargins(10, 10, 10, 10);
    auto* questionRow = new QHBoxLayout;
    questionRow->addWidget(text(QString::number(number) + QStringLiteral(".)  "), kValueStyle), 0, Qt::AlignTop);
    questionRow->addWidget(
        new TestHtmlWidgetSelector({.fragment = answer.question, .forceWebView = testWebViewSwitch()}), 1);
    column->addLayout(questionRow);
    column->addWidget(text(answer.answer, {.color = kResultValueColor, .fontSize = 15, .fontWeight = 700}));
    if (!UIHelper::isStringNOE(answer.remarks)) {
        column->addWidget(text(QStringLiteral("Remarks : "), kCaptionStyle));
        column->addWidget(text(answer.remarks, {.color = kResultValueColor, .fontSize = 15}, Qt::AlignCenter));
    }
    return block;
}

} // namespace

SubjectiveTestResultWidget::SubjectiveTestResultWidget(ObservableValue<SubjectiveTestAttemptState>& attempt,
                                                       QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("SubjectiveTestResultWidget"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new tk::BlocBuilder<SubjectiveTestAttemptState>(
        attempt, [this](const SubjectiveTestAttemptState& state, QWidget*) { return draw(state); }));
}

bool SubjectiveTestResultWidget::showSection(const SubjectiveTestAttemptResult& result, int number)
{
    // Guards the array access below: 0 or 6 gives false instead of reading outside the five
    // elements.
    if (number < 1 || number > 5)
        return false;
    const Section section = sectionsOf(result)[number - 1];
    return filled(section.name) && filled(section.marks);
}

// Makes a new widget for the state. The reattempt flag of a loaded state is not looked at, so an
// earlier result stays on this tab while the upload tab shows the form again. A loaded state
// without a result ends at Offline, like a state that none of the tests name.
QWidget* SubjectiveTestResultWidget::draw(const SubjectiveTestAttemptState& state)
{
    if (std::holds_alternative<SubjectiveTestAttemptNoData>(state))
        return lightBox(new NoData(QStringLiteral("Result not available"), NoDataScreenType::defaultType));
    if (std::holds_alternative<SubjectiveTestAttemptLoading>(state))
        return new Loading;
    if (std::holds_alternative<SubjectiveTestAttemptError>(state))
        return centredText(kUnexpectedErrorText);
    if (const auto* loaded = std::get_if<SubjectiveTestAttemptLoaded>(&state); loaded && loaded->response.result)
        return resultCard(*loaded->response.result);
    return new Offline;
}

// The callback owns copies of the id and link, because the result they come from belongs to a
// state that may be replaced before the button is pressed.
std::function<void()> SubjectiveTestResultWidget::openingPdf(QString resultId, QString link)
{
    // The result's papers open untitled, filed under no grouping and
    // without a save option.
    return [this, resultId = std::move(resultId), link = std::move(link)] {
        subjective_test_links::openPdf(this, std::nullopt, QString(), resultId, link, QString());
    };
}

QWidget* SubjectiveTestResultWidget::resultCard(const SubjectiveTestAttemptResult& result)
{
    auto* card = new QFrame;
    card->setObjectName(QStringLiteral("subjectiveResultCard"));
    card->setStyleSheet(QStringLiteral("#subjectiveResultCard { background: #F5F5F5; border-radius: 10px; }"));
    auto* column = new QVBoxLayout(card);
    column->setContentsMargins(kResultPadding, kResultPadding, kResultPadding, kResultPadding);
    column->setSpacing(12);
    column->addWidget(text(QStringLiteral("Result:"), kHeadingStyle));

    auto* marksRow = new QHBoxLayout;
    // Stretch 6 to 4 gives the marks about 60 percent of the width the divider leaves. Marks are
    // optional and may show empty, while the rank is a number and is written out even when 0.
    marksRow->addWidget(buildStats(QStringLiteral("Marks Obtained"), textOrEmpty(result.marksObtained)), 6);
    marksRow->addWidget(line(QFrame::VLine));
    marksRow->addWidget(buildStats(QStringLiteral("Rank"), QString::number(result.rank)), 4);
    column->addLayout(marksRow);
    column->addWidget(line(QFrame::HLine));

    auto* datesRow = new QHBoxLayout;
    datesRow->addWidget(buildStats(QStringLiteral("Attempted On"), shownDate(result.attemptDatetime)));
    datesRow->addStretch();
    datesRow->addWidget(buildStats(QStringLiteral("Result Date"), shownDate(result.resultDatetime)));
    column->addLayout(datesRow);

    if (filled(result.remark))
        column->addWidget(buildStats(QStringLiteral("Remarks"), *result.remark));
    if (QWidget* sections = sectionsStrip(result))
        column->addWidget(sections);

    // The list may be absent or present but empty; in both cases the heading is dropped with it.
    if (result.qna && !result.qna->isEmpty()) {
        column->addWidget(line(QFrame::HLine));
        column->addWidget(text(QStringLiteral("Questions : "), kHeadingStyle));
        for (int index = 0; index < result.qna->size(); ++index)
            column->addWidget(answeredQuestion(result.qna->at(index), index + 1));
    }

    auto* links = new QHBoxLayout;
    if (filled(result.solutionsVideo)) {
        links->addWidget(new PrimaryButton({.onPressed =
                                                [this, id = result.id, link = *result.solutionsVideo] {
                                                    subjective_test_links::openDiscussionVideo(this, id, link);
                                                },
                                            .title = QStringLiteral("Discussion Video")}));
    }
    if (filled(result.solutionPdfLink)) {
        links->addWidget(new PrimaryButton(
            {.onPressed = openingPdf(result.id, *result.solutionPdfLink), .title = QStringLiteral("View Solution")}));
    }
    // The layout has no owner until addLayout() takes it, so it is deleted here when neither
    // button was made.
    if (links->count() > 0)
        column->addLayout(links);
    else
        delete links;
    if (filled(result.resultPdfLink)) {
        column->addWidget(new SecondaryButton(
            {.onPressed = openingPdf(result.id, *result.resultPdfLink), .title = QStringLiteral("View Result PDF")}));
    }
    return card;
}
