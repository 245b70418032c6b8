#include "app/ui/saved_question_card.h"

#include "app/ui/save_question_status_widget.h"
#include "app/ui/test_html_widget_selector.h"
#include "app/ui/text_style_apply.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

constexpr tk::Color kSavedCardText{0xFF000000};

} // namespace

SavedQuestionCard::SavedQuestionCard(Properties properties, QWidget* parent)
    : RoundedTapBox(
          {.fill = Qt::white, .border = QColor(0xE0, 0xE0, 0xE0), .radius = 10},
          [onOpen = properties.onOpen, question = properties.question] {
              if (onOpen)
                  onOpen(question);
          },
          parent),
      m_question(std::move(properties.question))
{
    setObjectName(QStringLiteral("SavedQuestionCard"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(14, 10, 14, 10);
    column->setSpacing(6);

    auto* header = new QHBoxLayout;
    auto* number = new QLabel(QStringLiteral("Question ") + QString::number(properties.index + 1));
    applyTextStyle(number, {.color = kSavedCardText, .fontSize = 15, .fontWeight = 600});
    header->addWidget(number);
    header->addStretch();
    header->addWidget(new SaveQuestionStatusWidget({.question = m_question,
                                                    .testId = m_question.testId.value_or(QString()),
                                                    .seriesId = m_question.testSeriesId.value_or(QString()),
                                                    .onRemove = std::move(properties.onRemove)}));
    column->addLayout(header);
    column->addWidget(savedQuestionSource(m_question));

    auto* text = new TestHtmlWidgetSelector({.fragment = m_question.question});
    // A tap on the text opens the question, as one on the card does.
    text->setAttribute(Qt::WA_TransparentForMouseEvents);
    column->addWidget(text);
}

QWidget* savedQuestionSource(const QuestionDetails& question)
{
    auto* source = new QLabel(question.testSeriesTitle.value_or(QString()) + QStringLiteral("->") +
                              question.testTitle.value_or(QString()));
    source->setWordWrap(true);
    source->setTextFormat(Qt::PlainText);
    applyTextStyle(source, {.color = kSavedCardText, .fontSize = 14, .fontWeight = 700});
    return source;
}
