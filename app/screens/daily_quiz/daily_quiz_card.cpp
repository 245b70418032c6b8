#include "app/screens/daily_quiz/daily_quiz_card.h"

#include "app/helpers/asset_helper.h"
#include "app/screens/daily_quiz/quiz_live_window.h"
#include "app/ui/card_box_paint.h"
#include "app/ui/elided_text.h"
#include "app/ui/picture_or_icon.h"
#include "app/ui/primary_button.h"
#include "app/ui/text_style_apply.h"
#include "toolkit/date/date_format.h"
#include "toolkit/time/clock.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

constexpr int kQuizCardPictureSide = 50;
constexpr int kQuizCardTitleLines = 2;
constexpr double kQuizCardRadius = 10;
constexpr tk::Color kQuizNotLiveColour{0xFFFF8F00};
constexpr tk::Color kQuizEndedColour{0xFFD32F2F};
const QColor kQuizCardBorder{0xE0, 0xE0, 0xE0};

QLabel* quizStatusLine(const QString& text, tk::Color colour)
{
    auto* line = new QLabel(text);
    line->setObjectName(QStringLiteral("quizStatus"));
    line->setTextFormat(Qt::PlainText);
    line->setWordWrap(true);
    applyTextStyle(line, {.color = colour, .fontSize = 13, .fontWeight = 600});
    return line;
}

} // namespace

DailyQuizCard::DailyQuizCard(QuizTitlesData quiz, Attempt onAttempt, QWidget* parent)
    : QWidget(parent), m_quiz(std::move(quiz)), m_onAttempt(std::move(onAttempt))
{
    setObjectName(QStringLiteral("DailyQuizCard"));
    paintCardBoxBehind(this, kQuizCardRadius, kQuizCardBorder);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(12, 12, 12, 12);
    row->setSpacing(12);
    QLabel* picture = pictureOrIconLabel(AssetHelper::dailyQuizContent(), 32, listActionIconColor());
    picture->setFixedSize(kQuizCardPictureSide, kQuizCardPictureSide);
    row->addWidget(picture, 0, Qt::AlignTop);

    auto* column = new QVBoxLayout;
    column->setSpacing(6);
    column->addWidget(new ElidedText(m_quiz.title, {.fontSize = 15, .fontWeight = 700}, kQuizCardTitleLines));
    const quiz_live_window::CardStatus status = quiz_live_window::cardStatus(m_quiz, tk::now());
    if (status == quiz_live_window::CardStatus::notLive) {
        const QString start =
            tk::DateFormat(QStringLiteral("yyyy-MM-dd HH:mm:ss")).format(m_quiz.datetimestart->toLocalTime());
        column->addWidget(quizStatusLine(QStringLiteral("Quiz will go live at ") + start, kQuizNotLiveColour));
    } else if (status == quiz_live_window::CardStatus::ended) {
        column->addWidget(quizStatusLine(QStringLiteral("Test has ended"), kQuizEndedColour));
    }
    if (status != quiz_live_window::CardStatus::ended) {
        auto* attempt = new PrimaryButton({.onPressed = [this] { m_onAttempt(m_quiz); },
                                           .title = QStringLiteral("Attempt"),
                                           .isFullWidth = false,
                                           .fontSize = 14,
                                           .height = 34,
                                           .insets = {.left = 18, .top = 0, .right = 18, .bottom = 0}});
        attempt->setObjectName(QStringLiteral("quizAttempt"));
        column->addWidget(attempt, 0, Qt::AlignLeft);
    }
    row->addLayout(column, 1);
}
