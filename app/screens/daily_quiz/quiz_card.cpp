#include "app/screens/daily_quiz/quiz_card.h"

#include "app/blocs/daily_quiz/daily_quiz_bloc.h"
#include "app/helpers/asset_helper.h"
#include "app/ui/card_box_paint.h"
#include "app/ui/elided_text.h"
#include "app/ui/material_icon_view.h"
#include "app/ui/picture_or_icon.h"
#include "app/ui/tappable_card.h"
#include "toolkit/provider/provider_scope.h"

#include <QHBoxLayout>
#include <QLabel>

namespace {

constexpr MaterialIcon kQuizCardArrow{0xE5C8};
constexpr int kQuizCardArrowBox = 32;
constexpr int kQuizCardIconSide = 40;
const QColor kQuizCardRowBorder{0xE0, 0xE0, 0xE0};

} // namespace

QuizCard::QuizCard(QuizTitlesData quiz, QWidget* parent) : QWidget(parent), m_quiz(std::move(quiz))
{
    setObjectName(QStringLiteral("QuizCard"));
    paintCardBoxBehind(this, 8, kQuizCardRowBorder);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(12, 10, 12, 10);
    row->setSpacing(12);
    QLabel* icon = pictureOrIconLabel(AssetHelper::quiz(), 28, listActionIconColor());
    icon->setFixedSize(kQuizCardIconSide, kQuizCardIconSide);
    row->addWidget(icon, 0, Qt::AlignVCenter);
    row->addWidget(new ElidedText(m_quiz.title, {.fontSize = 15, .fontWeight = 700}, 2), 1, Qt::AlignVCenter);
    auto* arrow = new TappableCard([this] {
        tk::read<DailyQuizBloc>(this).add(
            LoadQuizQuestions{.start = QStringLiteral("-1"), .pageTitle = m_quiz.exam, .quiz = m_quiz});
    });
    arrow->setObjectName(QStringLiteral("quizOpen"));
    arrow->setAccessibleName(QStringLiteral("Open quiz"));
    arrow->setFixedSize(kQuizCardArrowBox, kQuizCardArrowBox);
    arrow->setStyleSheet(QStringLiteral("#quizOpen { background: #D32F2F; border-radius: 4px; }"));
    auto* arrowLayout = new QHBoxLayout(arrow);
    arrowLayout->setContentsMargins(0, 0, 0, 0);
    auto* glyph = new MaterialIconView(kQuizCardArrow, 20, Qt::white);
    glyph->setAttribute(Qt::WA_TransparentForMouseEvents);
    arrowLayout->addWidget(glyph, 0, Qt::AlignCenter);
    row->addWidget(arrow, 0, Qt::AlignVCenter);
}
