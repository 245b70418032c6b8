#include "app/screens/instant_doubts/view_answers_list_screen.h"

#include "app/blocs/ask_doubt/ask_doubt_bloc.h"
#include "app/helpers/style_helper.h"
#include "app/screens/custom_scaffold.h"
#include "app/screens/instant_doubts/view_answer_list_view_item.h"
#include "app/ui/lazy_list.h"
#include "app/ui/loading.h"
#include "app/ui/no_data.h"
#include "app/ui/offline_text.h"
#include "app/ui/text_style_apply.h"
#include "toolkit/provider/provider_scope.h"
#include "toolkit/widgets/bloc_builder.h"

#include <QLabel>
#include <QVBoxLayout>

namespace {

constexpr int kMatchesSideMargin = 15;
constexpr int kMatchesHeadingGap = 10;

QWidget* noMatchesPage()
{
    return new CustomScaffold({.body = new NoData(QString(), NoDataScreenType::defaultType)});
}

} // namespace

ViewAnswersListScreen::ViewAnswersListScreen(QWidget* parent) : tk::Screen(parent)
{
    setObjectName(QStringLiteral("ViewAnswersListScreen"));
}

QWidget* ViewAnswersListScreen::build()
{
    return new tk::BlocBuilder<AskDoubtState>(tk::read<AskDoubtBloc>(this),
                                              [](const AskDoubtState& state, QWidget*) { return page(state); });
}

QWidget* ViewAnswersListScreen::page(const AskDoubtState& state)
{
    if (std::holds_alternative<AskDoubtNoData>(state))
        return noMatchesPage();
    if (const auto* loaded = std::get_if<AskDoubtLoaded>(&state))
        return matchesPage(loaded->question);
    if (std::holds_alternative<AskDoubtError>(state))
        return new Offline;
    return new CustomScaffold({.body = new Loading, .showAppBar = false});
}

QWidget* ViewAnswersListScreen::matchesPage(const DoubtnutQuestionData& question)
{
    if (question.matchedQuestions.isEmpty())
        return noMatchesPage();
    auto* body = new QWidget;
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(kMatchesSideMargin, 0, kMatchesSideMargin, 0);
    column->setSpacing(0);
    auto* heading = new QLabel(QStringLiteral("Matched Questions"));
    heading->setTextFormat(Qt::PlainText);
    applyTextStyle(heading, StyleHelper::mainHeadingStyle());
    column->addWidget(heading);
    column->addSpacing(kMatchesHeadingGap);
    auto* list = new LazyList(
        question.matchedQuestions.size(),
        [matches = question.matchedQuestions, askedId = question.questionId](int index) -> QWidget* {
            return new ViewAnswerListViewItem(matches.at(index), askedId);
        },
        Axis::Vertical, false);
    list->setObjectName(QStringLiteral("matchedQuestionsList"));
    column->addWidget(list, 1);
    return new CustomScaffold({.body = body});
}
