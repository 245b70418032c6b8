/*
 * Builds the saved-questions screen from the bloc's states. build() asks the bloc for a load and
 * hands drawing to a BlocBuilder, which calls body() for each state to draw; body() first updates
 * m_shown from the state, then picks a panel or the card list. The cards change nothing
 * themselves: removing one sends an event, and the card goes when the bloc's answer comes back
 * through body(). Opening one pushes the practice page with a copy of the list.
 */
#include "app/screens/saved_questions_screen/saved_questions_screen.h"

#include "app/blocs/saved_questions/saved_questions_bloc.h"
#include "app/config/flavor_config.h"
#include "app/config/screen_factories.h"
#include "app/screens/custom_scaffold.h"
#include "app/screens/saved_question_page/saved_question_page.h"
#include "app/ui/custom_list_builder.h"
#include "app/ui/loading.h"
#include "app/ui/no_data.h"
#include "app/ui/offline_text.h"
#include "app/ui/saved_question_card.h"
#include "toolkit/navigation/navigator.h"
#include "toolkit/navigation/page_route.h"
#include "toolkit/provider/provider_scope.h"
#include "toolkit/widgets/bloc_builder.h"

#include <QLabel>
#include <QVBoxLayout>

namespace {

const QString kSavedQuestionsTitle = QStringLiteral("Saved Questions");
constexpr int kSavedCardGap = 12;

void removeQuestion(QList<QuestionDetails>& list, const QString& questionId)
{
    list.removeIf([&](const QuestionDetails& question) { return question.questionId == questionId; });
}

} // namespace

SavedQuestionsScreen::SavedQuestionsScreen(QString title, QWidget* parent)
    : tk::Screen(parent), m_title(std::move(title))
{
    setObjectName(QStringLiteral("SavedQuestionsScreen"));
}

QWidget* SavedQuestionsScreen::build()
{
    SavedQuestionsBloc& bloc = tk::read<SavedQuestionsBloc>(this);
    // Drops the list of an earlier build, so that a state bringing no questions of its own cannot
    // redraw old cards while the new load is under way.
    m_shown.clear();
    bloc.add(LoadSavedQuestionsEvent{});
    auto* content = new tk::BlocBuilder<SavedQuestionsState>(
        bloc, [this](const SavedQuestionsState& state, QWidget*) { return body(state); });
    return new CustomScaffold({.body = content, .backgroundColor = tk::Color(0xFFF5F5F5), .title = m_title});
}

QWidget* SavedQuestionsScreen::body(const SavedQuestionsState& state)
{
    if (std::holds_alternative<SavedQuestionsLoading>(state))
        return new Loading;
    if (std::holds_alternative<SavedQuestionsNoData>(state))
        return noData();
    if (const auto* error = std::get_if<SavedQuestionsError>(&state)) {
        auto* message = new QLabel(error->message);
        // Shows any markup in the message as literal characters; QLabel would otherwise detect
        // rich text and render it.
        message->setTextFormat(Qt::PlainText);
        message->setObjectName(QStringLiteral("savedQuestionsError"));
        message->setAlignment(Qt::AlignCenter);
        message->setWordWrap(true);
        return message;
    }
    if (const auto* loaded = std::get_if<SavedQuestionsLoaded>(&state))
        m_shown = loaded->questions;
    // Both leave the in-memory list's or the shown list's questions; when
    // the last has gone, the list is empty rather than offline.
    if (std::holds_alternative<RefreshedSavedQuestionState>(state)) {
        // An unset in-memory list counts as an empty one and leads to the "no data" panel.
        m_shown = FlavorConfig::instance().savedQuestionsList.value_or(QList<QuestionDetails>());
        if (m_shown.isEmpty())
            return noData();
    }
    if (const auto* removed = std::get_if<RemovedFromBookmarked>(&state)) {
        // With A and B shown, removing A leaves B and falls through to the list; removing B then
        // empties it and returns the "no data" panel.
        removeQuestion(m_shown, removed->question.questionId);
        if (m_shown.isEmpty())
            return noData();
    }
    // Reached with no questions by a loaded state whose list is empty, or by an unlisted state
    // that comes before anything was loaded.
    if (m_shown.isEmpty())
        return new Offline;
    return questionList();
}

QWidget* SavedQuestionsScreen::questionList()
{
    SavedQuestionsBloc& bloc = tk::read<SavedQuestionsBloc>(this);
    // The callbacks keep this copy, so index and list stay in step after m_shown changes: the
    // second of three cards opens the page with those three at index 1.
    const QList<QuestionDetails> shown = m_shown;
    return new CustomListBuilder(shown, [this, shown, &bloc](int index) {
        auto* cell = new QWidget;
        auto* padding = new QVBoxLayout(cell);
        // Gives 6 above and 6 below, so two neighbouring cards' margins add up to the 12 at the
        // sides.
        padding->setContentsMargins(kSavedCardGap, kSavedCardGap / 2, kSavedCardGap, kSavedCardGap / 2);
        padding->addWidget(new SavedQuestionCard(
            {.question = shown.at(index),
             .onOpen =
                 [this, shown, index](const QuestionDetails&) {
                     (void)tk::Navigator::of(this).push(tk::pageRoute(new SavedQuestionPage(shown, index)));
                 },
             .onRemove = [&bloc](const QuestionDetails& question) { bloc.add(RemoveSavedQuestionsEvent{question}); },
             .index = index}));
        return cell;
    });
}

QWidget* SavedQuestionsScreen::noData() const
{
    return new NoData(QStringLiteral("No ") + m_title, NoDataScreenType::defaultType);
}

void addSavedQuestionsScreens(ScreenFactories& factories)
{
    factories.add(ScreenId::SavedQuestionsScreen, [](const ScreenRequest& spec) {
        // A missing argument gives an invalid QVariant and so the default title; an empty string
        // is valid and is kept.
        const QVariant title = spec.arguments.value(0);
        return new SavedQuestionsScreen(title.isValid() ? title.toString() : kSavedQuestionsTitle);
    });
}
