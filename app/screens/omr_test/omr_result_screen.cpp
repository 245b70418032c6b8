/*
 * Starts computing the result in the constructor and redraws the whole page for each state the
 * result controller reports. view() maps a state to one widget: an error panel, a loading panel or
 * the tabs. The screen owns both the record and the controller, so each result page works with its
 * own.
 */
#include "app/screens/omr_test/omr_result_screen.h"

#include "app/blocs/omr_test/omr_result/omr_result_bloc.h"
#include "app/screens/custom_scaffold.h"
#include "app/screens/omr_test/omr_result_attempt_tile.h"
#include "app/screens/omr_test/omr_result_overview.h"
#include "app/ui/loading.h"
#include "app/ui/no_data.h"
#include "app/ui/tab_layout.h"
#include "toolkit/widgets/bloc_builder.h"

#include <QScrollArea>
#include <QVBoxLayout>

namespace {

// The scroll area takes ownership of `content` and, being resizable, stretches it to the width of
// the tab.
QWidget* omrResultScrolling(QWidget* content)
{
    auto* scroll = new QScrollArea;
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setWidget(content);
    return scroll;
}

// One tab's questions in `colour`, or the empty panel.
QWidget* omrResultList(const QList<TestOmrSolution>& entries, const QColor& colour, const QString& empty)
{
    // An empty tab returns the panel directly, without a scroll area around it.
    if (entries.isEmpty())
        return new NoData(empty, NoDataScreenType::defaultType);
    auto* list = new QWidget;
    auto* column = new QVBoxLayout(list);
    column->setContentsMargins(0, 8, 0, 8);
    column->setSpacing(0);
    for (const TestOmrSolution& entry : entries)
        column->addWidget(new OmrResultAttemptTile(colour, entry));
    // Takes up the spare height, so a short list stays at the top instead of spreading its tiles.
    column->addStretch(1);
    return omrResultScrolling(list);
}

} // namespace

OmrResultScreen::OmrResultScreen(TestOmrModel record, QWidget* parent)
    : tk::Screen(parent),
      m_record(std::make_shared<TestOmrModel>(std::move(record))),
      m_bloc(std::make_unique<OmrResultBloc>())
{
    setObjectName(QStringLiteral("OmrResultScreen"));
    // The event is sent here and not in build(), so building the page again doesn't compute the
    // result again.
    m_bloc->add(LoadOmrResult{.record = m_record});
}

// Defined here because the header only declares OmrResultBloc, and the unique_ptr needs the
// complete type to delete it.
OmrResultScreen::~OmrResultScreen() = default;

QWidget* OmrResultScreen::build()
{
    return new tk::BlocBuilder<OmrResultState>(*m_bloc,
                                               [this](const OmrResultState& state, QWidget*) { return view(state); });
}

QWidget* OmrResultScreen::view(const OmrResultState& state)
{
    // An error gets its own scaffold with an app bar, since the title otherwise comes from the tab
    // layout, which is built only for a loaded result.
    if (const auto* error = std::get_if<OmrResultError>(&state))
        return new CustomScaffold({.body = new NoData(error->message, NoDataScreenType::defaultType),
                                   .showAppBar = true,
                                   .showDrawer = false});
    const auto* loaded = std::get_if<OmrResultLoaded>(&state);
    // Any state that is neither an error nor a loaded result shows the loading panel.
    if (!loaded)
        return new Loading;
    std::vector<TabLayout::Tab> tabs;
    // The counts are the sizes of the lists behind the other tabs, so they can't disagree: lists
    // of 18, 5 and 2 entries give 18 correct, 5 incorrect and 2 unattempted.
    tabs.push_back({QStringLiteral("Overview"),
                    omrResultScrolling(new OmrResultOverview({.correct = loaded->correct.size(),
                                                              .incorrect = loaded->incorrect.size(),
                                                              .unattempted = loaded->unattempted.size()},
                                                             *loaded->record))});
    tabs.push_back({QStringLiteral("Correct"),
                    omrResultList(loaded->correct, QColor(0x4C, 0xAF, 0x50), QStringLiteral("No correct answers"))});
    tabs.push_back({QStringLiteral("Incorrect"), omrResultList(loaded->incorrect, QColor(0xF4, 0x43, 0x36),
                                                               QStringLiteral("No incorrect answers"))});
    tabs.push_back({QStringLiteral("Unattempted"), omrResultList(loaded->unattempted, QColor(0x9E, 0x9E, 0x9E),
                                                                 QStringLiteral("No unattempted questions"))});
    return new TabLayout({.title = loaded->record->title, .nestedHeader = true, .tabs = std::move(tabs)});
}
