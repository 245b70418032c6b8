#include "app/screens/test_maker/test_maker_configuration_input_screen.h"

#include "app/blocs/test_series/question_number/question_number_bloc.h"
#include "app/helpers/page_route.h"
#include "app/helpers/ui_helper_messages.h"
#include "app/models/configuration/configuration_model.h"
#include "app/screens/custom_scaffold.h"
#include "app/screens/test_maker/test_maker_counts.h"
#include "app/screens/test_maker/test_maker_hand_over.h"
#include "app/screens/test_series/test_screen.h"
#include "app/storage/local_repo.h"
#include "app/ui/card_box_paint.h"
#include "app/ui/input_field.h"
#include "app/ui/material_icon_view.h"
#include "app/ui/primary_button.h"
#include "app/ui/text_style_apply.h"
#include "toolkit/provider/provider_scope.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QRegularExpressionValidator>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

constexpr MaterialIcon kCountsInfoIcon{0xE88E};
constexpr int kCountFieldWidth = 80;
const tk::Color kErrorRed(0xFFD32F2F);

// A white box with a light edge; painted rather than styled, so the fields
// in it keep their own look.
QWidget* configurationBox(QLayout* content)
{
    auto* box = new QWidget;
    box->setObjectName(QStringLiteral("testMakerBox"));
    paintCardBoxBehind(box, 10, QColor(0xFFD6E4F5));
    box->setLayout(content);
    return box;
}

} // namespace

TestMakerConfigurationInputScreen::TestMakerConfigurationInputScreen(QList<TestMakerSectionData> sections,
                                                                     QString testSeriesIds, QWidget* parent)
    : tk::Screen(parent), m_sections(std::move(sections)), m_testSeriesIds(std::move(testSeriesIds))
{
    setObjectName(QStringLiteral("TestMakerConfigurationInputScreen"));
    m_errorMessages.resize(m_sections.size());
}

TestMakerConfigurationInputScreen::~TestMakerConfigurationInputScreen() = default;

QWidget* TestMakerConfigurationInputScreen::build()
{
    m_controllers.clear();
    m_errorLines.clear();
    auto* page = new QWidget;
    auto* column = new QVBoxLayout(page);
    column->setContentsMargins(16, 8, 16, 16);
    column->setSpacing(14);

    auto* intro = new QLabel(QStringLiteral("Select number of questions from each section:"));
    intro->setWordWrap(true);
    applyTextStyle(intro, {.color = tk::Color(0xFF212121), .fontSize = 16, .fontWeight = 600});
    column->addWidget(intro);

    auto* counts = new QVBoxLayout;
    counts->setContentsMargins(12, 12, 12, 12);
    counts->setSpacing(12);
    auto* hintRow = new QHBoxLayout;
    hintRow->addWidget(new MaterialIconView(kCountsInfoIcon, 20, QColor(0xFF1565C0)));
    auto* hint =
        new QLabel(QStringLiteral("You can select up to %1 questions from each section").arg(kTestMakerMostQuestions));
    hint->setWordWrap(true);
    applyTextStyle(hint, {.color = tk::Color(0xFF424242), .fontSize = 13});
    hintRow->addWidget(hint, 1);
    counts->addLayout(hintRow);
    for (qsizetype index = 0; index < m_sections.size(); ++index)
        counts->addWidget(sectionRow(index));
    column->addWidget(configurationBox(counts));

    auto* time = new QHBoxLayout;
    time->setContentsMargins(12, 12, 12, 12);
    time->setSpacing(12);
    auto* timeLabel = new QLabel(QStringLiteral("Time limit"));
    applyTextStyle(timeLabel, {.color = tk::Color(0xFF212121), .fontSize = 15, .fontWeight = 600});
    time->addWidget(timeLabel);
    m_timeController =
        new InputField({.hintText = QStringLiteral("Enter time limit"), .keyboardType = KeyboardType::number});
    m_timeController->setObjectName(QStringLiteral("testMakerTime"));
    time->addWidget(m_timeController, 1);
    auto* minutes = new QLabel(QStringLiteral("Minutes"));
    applyTextStyle(minutes, {.color = tk::Color(0xFF424242), .fontSize = 15});
    time->addWidget(minutes);
    column->addWidget(configurationBox(time));

    auto* submit = new PrimaryButton({.onPressed = [this] { submitForm(); }, .title = QStringLiteral("Submit")});
    submit->setObjectName(QStringLiteral("testMakerSubmit"));
    column->addWidget(submit);
    column->addStretch();

    auto* scroll = new QScrollArea;
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setWidget(page);
    return new CustomScaffold({.body = scroll, .title = QString()});
}

QWidget* TestMakerConfigurationInputScreen::sectionRow(qsizetype index)
{
    const TestMakerSectionData& section = m_sections.at(index);
    const qint64 bound = testMakerQuestionBound(section.maxQuestions);
    auto* row = new QWidget;
    row->setObjectName(QStringLiteral("testMakerSectionRow"));
    auto* column = new QVBoxLayout(row);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(4);
    auto* line = new QHBoxLayout;
    auto* texts = new QVBoxLayout;
    auto* title = new QLabel(section.sectionTitle);
    title->setTextFormat(Qt::PlainText);
    title->setWordWrap(true);
    applyTextStyle(title, {.color = tk::Color(0xFF212121), .fontSize = 15, .fontWeight = 500});
    texts->addWidget(title);
    auto* maximum = new QLabel(QStringLiteral("Max questions: ") + section.maxQuestions);
    maximum->setTextFormat(Qt::PlainText);
    applyTextStyle(maximum, {.color = tk::Color(0xFF757575), .fontSize = 13});
    texts->addWidget(maximum);
    line->addLayout(texts, 1);
    auto* field = new InputField(
        {.hintText = QStringLiteral("0"),
         .keyboardType = KeyboardType::number,
         .maxLength = 2,
         .onChanged = [this, index, bound](const QString& text) { validateInput(text, index, bound); },
         .inputFormatters = {new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")))}});
    field->setObjectName(QStringLiteral("testMakerCount"));
    field->setFixedWidth(kCountFieldWidth);
    line->addWidget(field);
    column->addLayout(line);
    auto* error = new QLabel;
    error->setObjectName(QStringLiteral("testMakerCountError"));
    error->setWordWrap(true);
    applyTextStyle(error, {.color = kErrorRed, .fontSize = 13});
    // The line's room is kept while it is hidden, so an error appearing as
    // the student types does not move the fields below under the pointer.
    error->setText(QStringLiteral("0"));
    error->setMinimumHeight(error->sizeHint().height());
    error->clear();
    QSizePolicy keptRoom = error->sizePolicy();
    keptRoom.setRetainSizeWhenHidden(true);
    error->setSizePolicy(keptRoom);
    error->hide();
    column->addWidget(error);
    m_controllers.append(field);
    m_errorLines.append(error);
    setError(index, m_errorMessages.value(index));
    return row;
}

void TestMakerConfigurationInputScreen::validateInput(const QString& text, qsizetype index, qint64 bound)
{
    setError(index, testMakerTypedCountError(text, bound));
}

void TestMakerConfigurationInputScreen::setError(qsizetype index, std::optional<QString> error)
{
    m_errorMessages[index] = error;
    if (index >= m_controllers.size())
        return;
    m_controllers.at(index)->setErrorShown(error.has_value());
    m_errorLines.at(index)->setText(error.value_or(QString()));
    m_errorLines.at(index)->setVisible(error.has_value());
}

void TestMakerConfigurationInputScreen::submitForm()
{
    bool anyError = false;
    QList<qint64> counts;
    for (qsizetype index = 0; index < m_sections.size(); ++index) {
        const QString text = m_controllers.at(index)->text();
        const qint64 bound = testMakerQuestionBound(m_sections.at(index).maxQuestions);
        if (std::optional<QString> error = testMakerSubmittedCountError(text, bound)) {
            setError(index, std::move(error));
            anyError = true;
        }
        counts.append(text.trimmed().toLongLong());
    }
    const TestMakerTimeLimit time = testMakerTimeLimit(m_timeController->text());
    if (!time.minutes) {
        UIHelper::showMessage(this, time.error);
        return;
    }
    if (anyError) {
        UIHelper::showMessage(this, QStringLiteral("Please fix all errors before submitting"));
        return;
    }
    const std::optional<ConfigurationModel> configuration = LocalRepo().getConfiguration();
    if (!configuration) {
        UIHelper::showMessage(this, QStringLiteral("Unable to load configuration. Please try again."));
        return;
    }
    TestMakerHandOver handOver = testMakerHandOver(m_testSeriesIds, m_sections, counts, m_timeController->text());
    // The exam opens on the number the controller holds: the last attempt's
    // unless it is set back to the first question here.
    tk::read<QuestionNumberBloc>(this).add(UpdateCurrentQuestionNumberEvent{.currQuestionNumber = 1});
    moveTo(this, new TestScreen(std::move(handOver.test), QString(), *configuration, std::move(handOver.body)));
}
