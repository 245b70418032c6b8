#include "app/screens/instant_doubts/view_video_answer.h"

#include "app/blocs/view_answers/view_answer_bloc.h"
#include "app/helpers/ui_helper_messages.h"
#include "app/screens/courses/course_widgets.h"
#include "app/screens/custom_scaffold.h"
#include "app/screens/instant_doubts/doubtnut_video_widget.h"
#include "app/ui/loading.h"
#include "app/ui/offline_text.h"
#include "toolkit/provider/provider_scope.h"
#include "toolkit/widgets/bloc_builder.h"
#include "toolkit/widgets/bloc_listener.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

constexpr int kAnswerPlayerHeight = 250;
constexpr int kAnswerSideMargin = 12;
constexpr int kAnswerRowGap = 10;
// Line height 2 of the credit's 11 points.
constexpr int kAnswerCreditHeight = 22;

QWidget* plainPage(QWidget* body)
{
    return new CustomScaffold({.body = body, .showAppBar = false});
}

} // namespace

ViewVideoAnswer::ViewVideoAnswer(QWidget* parent) : tk::Screen(parent)
{
    setObjectName(QStringLiteral("ViewVideoAnswer"));
}

ViewVideoAnswer::~ViewVideoAnswer() = default;

QString ViewVideoAnswer::videoUrlOf(const AnswerVideoDetails& answer)
{
    return answer.videoUrlPrefix + answer.answerVideo;
}

QWidget* ViewVideoAnswer::build()
{
    ViewAnswerBloc& bloc = tk::read<ViewAnswerBloc>(this);
    m_failures = std::make_unique<tk::BlocListener<ViewAnswerState>>(bloc, [this](const ViewAnswerState& state) {
        if (std::holds_alternative<ViewAnswerError>(state))
            UIHelper::showMessage(this, QStringLiteral("Answer not found"));
    });
    return new tk::BlocBuilder<ViewAnswerState>(bloc,
                                                [this](const ViewAnswerState& state, QWidget*) { return page(state); });
}

QWidget* ViewVideoAnswer::page(const ViewAnswerState& state)
{
    if (std::holds_alternative<ViewAnswerLoading>(state))
        return plainPage(new Loading);
    if (const auto* loaded = std::get_if<ViewAnswerLoaded>(&state))
        return answerPage(loaded->answer);
    // Before any answer, and after a failure.
    return new Offline;
}

QWidget* ViewVideoAnswer::answerPage(const AnswerVideoDetails& answer)
{
    auto* body = new QWidget;
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto* video = new DoubtnutVideoWidget(videoUrlOf(answer), answer.viewId);
    video->setFixedHeight(kAnswerPlayerHeight);
    column->addWidget(video);
    auto* details = new QVBoxLayout;
    details->setContentsMargins(kAnswerSideMargin, 0, kAnswerSideMargin, 0);
    details->setSpacing(0);
    QLabel* credit = course_widgets::label(QStringLiteral("Powered by doubtnut"), {.fontSize = 11});
    credit->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    credit->setMinimumHeight(kAnswerCreditHeight);
    details->addWidget(credit);
    details->addWidget(buildSubjectChapterRow(QStringLiteral("Subject"), answer.subject));
    details->addSpacing(kAnswerRowGap);
    details->addWidget(buildSubjectChapterRow(QStringLiteral("Chapter"), answer.chapter));
    details->addSpacing(kAnswerRowGap);
    column->addLayout(details);
    column->addStretch();
    return new CustomScaffold({.body = body});
}

QWidget* ViewVideoAnswer::buildSubjectChapterRow(const QString& label, const QString& value)
{
    auto* row = new QWidget;
    auto* line = new QHBoxLayout(row);
    line->setContentsMargins(0, 0, 0, 0);
    line->setSpacing(0);
    line->addWidget(course_widgets::label(label + QStringLiteral(" - "),
                                          {.color = tk::Color(0xFF616161), .fontSize = 16, .fontWeight = 700}),
                    0, Qt::AlignTop);
    QLabel* shown = course_widgets::label(value, {.color = tk::Color(0xFF000000), .fontSize = 16});
    shown->setWordWrap(true);
    line->addWidget(shown, 1, Qt::AlignTop);
    return row;
}
