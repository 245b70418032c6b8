/*
 * Lets the user practise saved questions one at a time and shows the solution once an option is
 * tapped. Four fields carry the state: the index, whether the answer is shown, the chosen option
 * and the set of correct ones. Taps and the bottom bar change them inside setState(), and build()
 * with its helpers draws the page from them. Option numbers count from 1 throughout, while list
 * positions count from 0.
 */
#include "app/screens/saved_question_page/saved_question_page.h"

#include "app/config/style/material_icon.h"
#include "app/helpers/ui_helper_noe.h"
#include "app/screens/custom_scaffold.h"
#include "app/ui/image_builder.h"
#include "app/ui/material_icon_view.h"
#include "app/ui/primary_button.h"
#include "app/ui/save_question_status_widget.h"
#include "app/ui/saved_question_card.h"
#include "app/ui/saved_question_option_card.h"
#include "app/ui/secondary_button.h"
#include "app/ui/tappable_card.h"
#include "app/ui/test_html_widget_selector.h"
#include "app/ui/text_style_apply.h"
#include "app/ui/widget_colors.h"
#include "toolkit/navigation/navigator.h"
#include "toolkit/text/number_parse.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr MaterialIcon kPracticeBack{0xE5C4};
constexpr MaterialIcon kPracticeForward{0xE5C8};
constexpr tk::Color kPracticeText{0xFF000000};
constexpr tk::Color kRightText{0xFF2E7D32};
constexpr tk::Color kWrongText{0xFFB71C1C};
constexpr tk::Color kOtherText{0xFF616161};
constexpr int kPracticeGap = 12;

QLabel* practiceLabel(const QString& text, double size, int weight)
{
    auto* label = new QLabel(text);
    label->setWordWrap(true);
    // Plain text keeps a label from reading markup characters as rich text; question content goes
    // through TestHtmlWidgetSelector instead.
    label->setTextFormat(Qt::PlainText);
    applyTextStyle(label, {.color = kPracticeText, .fontSize = size, .fontWeight = weight});
    return label;
}

QWidget* networkImage(const QString& url)
{
    return new ImageBuilder({.imageUrl = url, .fit = BoxFit::Contain, .radius = 0});
}

QWidget* arrow(MaterialIcon icon, std::function<void()> onTap, const QString& name)
{
    auto* button = new TappableCard(std::move(onTap));
    button->setObjectName(name);
    auto* layout = new QHBoxLayout(button);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->addWidget(new MaterialIconView(icon, 26, Qt::black));
    return button;
}

} // namespace

// The start index is taken as given. One outside the list is tolerated: build() then draws no card
// and checkAnswer() does nothing.
SavedQuestionPage::SavedQuestionPage(QList<QuestionDetails> questions, int startIndex, QWidget* parent)
    : tk::Screen(parent), m_questions(std::move(questions)), m_index(startIndex)
{
    setObjectName(QStringLiteral("SavedQuestionPage"));
}

// Reads the answer as a comma-separated list of option numbers: "1, 3" gives {1, 3} and "2,2"
// gives {2}. Parts that are not integers or are below 1 are skipped, so the set may be empty, and
// then any choice counts as wrong.
QSet<qint64> SavedQuestionPage::correctOptions(const QString& answer)
{
    QSet<qint64> numbers;
    for (const QString& part : answer.split(u',')) {
        if (const std::optional<qint64> number = tk::parseInteger(part.trimmed()); number && *number >= 1)
            numbers.insert(*number);
    }
    return numbers;
}

void SavedQuestionPage::checkAnswer(qint64 optionNumber)
{
    // The first tap decides: once the answer is shown, further taps change nothing until
    // resetOptions() has run. The range test protects the at() below.
    if (m_isAnswerShown || m_index < 0 || m_index >= m_questions.size())
        return;
    setState([&] {
        m_isAnswerShown = true;
        m_selectedOption = optionNumber;
        m_correctOptions = correctOptions(m_questions.at(m_index).answer);
    });
}

// Does not call setState() itself; callers run it within theirs, so the cleared answer and the new
// index take effect together. 0 stands for no choice, as options start at 1.
void SavedQuestionPage::resetOptions()
{
    m_isAnswerShown = false;
    m_selectedOption = 0;
    m_correctOptions.clear();
}

void SavedQuestionPage::next()
{
    // On the last question, or with an empty list, going forward closes the page: with 5
    // questions, index 4 gives 5 >= 5.
    if (m_index + 1 >= m_questions.size()) {
        tk::Navigator::of(this).pop();
        return;
    }
    setState([&] {
        resetOptions();
        ++m_index;
    });
}

void SavedQuestionPage::previous()
{
    setState([&] {
        resetOptions();
        // Stays at 0 on the first question, where going back still clears the answer shown there.
        m_index = std::max(0, m_index - 1);
    });
}

// Goes back to the first question as well as dropping the choice on the current one.
void SavedQuestionPage::clear()
{
    setState([&] {
        resetOptions();
        m_index = 0;
    });
}

QWidget* SavedQuestionPage::build()
{
    auto* column = new QWidget;
    fillBackground(column, QColor(0xFA, 0xFA, 0xFA));
    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins(kPracticeGap, kPracticeGap, kPracticeGap, kPracticeGap);
    layout->setSpacing(kPracticeGap);
    // An index outside the list leaves the page empty but keeps the bottom bar, so it can still be
    // closed.
    if (m_index >= 0 && m_index < m_questions.size()) {
        const QuestionDetails& question = m_questions.at(m_index);
        layout->addWidget(questionCard(question));
        if (m_isAnswerShown)
            layout->addWidget(solutionBox(question));
    }
    layout->addStretch();

    auto* scroll = new QScrollArea;
    scroll->setFrameShape(QFrame::NoFrame);
    // The content follows the viewport's width, so long texts wrap; with the horizontal bar off
    // there would be no other way to reach them.
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setWidget(column);
    return new CustomScaffold({.body = scroll,
                               .backgroundColor = tk::Color(0xFFFAFAFA),
                               .title = QString(),
                               .bottomNavigationBar = bottomBar()});
}

QWidget* SavedQuestionPage::questionCard(const QuestionDetails& question)
{
    auto* card = new RoundedTapBox({.fill = Qt::white, .border = Qt::white, .radius = 12}, {});
    // The box is used only for its look and gets no tap handler, so the cursor should not suggest
    // one.
    card->setCursor(Qt::ArrowCursor);
    auto* column = new QVBoxLayout(card);
    column->setContentsMargins(14, 12, 14, 12);
    column->setSpacing(8);

    auto* header = new QHBoxLayout;
    header->addWidget(practiceLabel(QStringLiteral("Question ") + QString::number(m_index + 1) + QStringLiteral(" / ") +
                                        QString::number(m_questions.size()),
                                    15, 600));
    header->addStretch();
    header->addWidget(new SaveQuestionStatusWidget({.question = question,
                                                    .testId = question.testId.value_or(QString()),
                                                    .seriesId = question.testSeriesId.value_or(QString())}));
    column->addLayout(header);
    column->addWidget(savedQuestionSource(question));
    column->addWidget(new TestHtmlWidgetSelector({.fragment = question.question}));
    column->addWidget(practiceLabel(QStringLiteral("Choose Option:"), 14, 600));

    for (qsizetype position = 0; position < question.options.size(); ++position) {
        // A fresh constant for each option, captured by value in the tap handler; the loop's
        // position has moved on by the time of a tap.
        const qint64 number = position + 1;
        // False until the answer is shown, so no card gives the solution away early. With answer
        // "1,3" and a tap on 2, card 2 becomes kChosenWrong, while 1 and 3 stay kNotChosen but
        // have isCorrect set.
        const bool correct = m_isAnswerShown && m_correctOptions.contains(number);
        QString status = SavedQuestionOptionCard::kNotChosen;
        if (m_isAnswerShown && number == m_selectedOption)
            status = correct ? SavedQuestionOptionCard::kChosenRight : SavedQuestionOptionCard::kChosenWrong;
        column->addWidget(new SavedQuestionOptionCard({.content = optionContent(question, position),
                                                       .onTap = [this, number] { checkAnswer(number); },
                                                       .status = status,
                                                       .isCorrect = correct}));
    }
    return card;
}

QWidget* SavedQuestionPage::optionContent(const QuestionDetails& question, qsizetype position) const
{
    const Option& option = question.options.at(position);
    const QString text = option.option.value_or(QString());
    // Text wins over a picture: the image is used only when the option has no text. With neither,
    // the card gets a null content.
    if (text.isEmpty())
        return UIHelper::isStringNOE(option.optionImage) ? nullptr : networkImage(option.optionImage);
    const qint64 number = position + 1;
    tk::Color color = kOtherText;
    // Correctness is tested before the choice, so a right option is green whether or not it was
    // tapped, and red is left for a wrong choice.
    if (m_isAnswerShown && m_correctOptions.contains(number))
        color = kRightText;
    else if (m_isAnswerShown && number == m_selectedOption)
        color = kWrongText;
    return new TestHtmlWidgetSelector({.fragment = text, .textStyle = TextStyle{.color = color}});
}

QWidget* SavedQuestionPage::solutionBox(const QuestionDetails& question) const
{
    auto* box = new RoundedTapBox({.fill = QColor(0xEE, 0xEE, 0xEE), .border = QColor(0xEE, 0xEE, 0xEE)}, {});
    box->setObjectName(QStringLiteral("savedQuestionSolution"));
    box->setCursor(Qt::ArrowCursor);
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(14, 12, 14, 12);
    column->addWidget(practiceLabel(QStringLiteral("Solution : "), 15, 600));
    // Absent texts become empty strings for the test, so the dereference below is reached only
    // with a value. The heading comes before the text, and both before the images.
    for (const std::optional<QString>& text : {question.solutionHeading, question.solutionText}) {
        if (!UIHelper::isStringNOE(text.value_or(QString())))
            column->addWidget(new TestHtmlWidgetSelector({.fragment = *text}));
    }
    for (const std::optional<QString>& image : {question.solutionImage1, question.solutionImage2}) {
        if (!UIHelper::isStringNOE(image.value_or(QString())))
            column->addWidget(networkImage(*image));
    }
    return box;
}

QWidget* SavedQuestionPage::bottomBar()
{
    auto* bar = new QWidget;
    fillBackground(bar, Qt::white);
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(kPracticeGap, 8, kPracticeGap, 8);
    row->setSpacing(kPracticeGap);
    row->addWidget(arrow(
        kPracticeBack, [this] { previous(); }, QStringLiteral("savedQuestionBack")));
    // The two buttons have equal stretch and share the width the arrows leave.
    row->addWidget(new SecondaryButton({.onPressed = [this] { clear(); }, .title = QStringLiteral("Clear")}), 1);
    // Submit just closes the page; the options tapped are not passed on.
    row->addWidget(
        new PrimaryButton({.onPressed = [this] { tk::Navigator::of(this).pop(); }, .title = QStringLiteral("Submit")}),
        1);
    row->addWidget(arrow(
        kPracticeForward, [this] { next(); }, QStringLiteral("savedQuestionForward")));
    return bar;
}
