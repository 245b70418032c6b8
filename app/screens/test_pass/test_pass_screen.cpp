/*
 * Keeps a search box above an area whose content follows the states of TestpassBloc. A state goes
 * from receive, which may reset the selection, to showState, which swaps the area's child, and to
 * stateView, which picks the widget. A tap on a category changes the selection and joins this path
 * at showState with the bloc's current state. The search field only sends events, so its effect
 * comes back as a state.
 */
#include "app/screens/test_pass/test_pass_screen.h"

#include "app/blocs/testpass/testpass_bloc.h"
#include "app/config/api_root_switch.h"
#include "app/config/flavor_config.h"
#include "app/config/style/material_icon.h"
#include "app/config/style/text_style.h"
#include "app/models/tests/test_pass_data.h"
#include "app/screens/courses/course_widgets.h"
#include "app/screens/custom_scaffold.h"
#include "app/screens/test_pass/test_pass_categories_card.h"
#include "app/screens/test_pass/test_pass_category_wise_tests.h"
#include "app/ui/loading.h"
#include "app/ui/material_icon_view.h"
#include "app/ui/no_data.h"
#include "app/ui/offline_text.h"
#include "toolkit/async/uncaught_error.h"
#include "toolkit/provider/provider_scope.h"
#include "toolkit/widgets/child_slot.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

namespace {

constexpr int kTestPassMargin = 12;
constexpr int kTestPassFieldHeight = 40;
constexpr int kTestPassStripHeight = 80;
constexpr int kTestPassCardWidth = 150;
constexpr double kTestPassHeadingSize = 16;
constexpr MaterialIcon kTestPassSearchIcon{0xe8b6};

QString examIdOf(const TestPassData& category)
{
    // A category without an id gives an empty string, which the series panel counts as not given,
    // so it sends no request for it.
    return category.examId.value_or(QString());
}

} // namespace

TestPassScreen::TestPassScreen(bool showAppBar, QString title, QWidget* parent)
    : tk::Screen(parent),
      m_showAppBar(showAppBar),
      m_title(std::move(title)),
      m_theme(FlavorConfig::instance().testPassConfig.value_or(TestPassConfig{}))
{
    setObjectName(QStringLiteral("TestPassScreen"));
    TestpassBloc& bloc = tk::read<TestpassBloc>(this);
    // Subscribed before the request is added, so that no state it causes can be missed.
    m_subscription = bloc.subscribe([this](const TestpassState& state) { receive(state); });
    bloc.add(LoadTestpassCategories{});
}

// Whatever way the catalogue went (back with or without its panel, a stack
// replaced), no later request of the app stays on the test-pass API.
TestPassScreen::~TestPassScreen()
{
    restoreBaseUrl();
}

QWidget* TestPassScreen::build()
{
    auto* body = new QWidget;
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(kTestPassMargin, kTestPassMargin, kTestPassMargin, 0);
    column->setSpacing(kTestPassMargin);
    column->addWidget(searchBox());
    m_stateArea = new tk::ChildSlot;
    column->addWidget(m_stateArea, 1);
    // The area starts from the bloc's current state, because showState drops any state that
    // arrives before m_stateArea is made.
    showState(tk::read<TestpassBloc>(this).state());
    return new CustomScaffold({.body = body, .showAppBar = m_showAppBar, .title = m_title});
}

void TestPassScreen::receive(const TestpassState& state)
{
    // The check for an empty list protects front(), which needs at least one element. An empty
    // list leaves the selection as it was.
    if (const auto* loaded = std::get_if<TestpassCategoriesLoaded>(&state);
        loaded && !loaded->response.data.isEmpty()) {
        // The index marks the card and the id feeds the series panel, so the two must change
        // together. Both are set before showState, because categoriesView reads them while it
        // builds.
        m_selectedIndex = 0;
        m_selectedExamId = examIdOf(loaded->response.data.front());
    }
    showState(state);
}

void TestPassScreen::showState(const TestpassState& state)
{
    // States that come before the page is built show once it is.
    if (m_stateArea)
        m_stateArea->setChild(stateView(state));
}

QWidget* TestPassScreen::stateView(const TestpassState& state)
{
    if (std::holds_alternative<TestpassCategoriesLoading>(state))
        return new Loading;
    if (std::holds_alternative<TestpassCategoriesError>(state))
        return new Offline;
    if (std::holds_alternative<TestpassCategoriesNoData>(state))
        return new NoData(QStringLiteral("No tests found ! "), NoDataScreenType::defaultType);
    if (const auto* loaded = std::get_if<TestpassCategoriesLoaded>(&state))
        return categoriesView(loaded->response);
    // The panel gets the search text and no exam id, so the selected category does not narrow a
    // search. The selection itself is kept.
    if (const auto* search = std::get_if<TestpassSearchState>(&state))
        return new TestPassCategorywiseTests(std::nullopt, search->search);
    // A state with no view of its own gives a blank widget, so the slot is never handed a null
    // pointer.
    return new QWidget;
}

// Builds the strip and the series panel afresh on each call. That is what loads a tapped category:
// the new panel's constructor sends the request for m_selectedExamId.
QWidget* TestPassScreen::categoriesView(const TestPassResponse& response)
{
    auto* strip = new QWidget;
    auto* row = new QHBoxLayout(strip);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(10);
    for (int index = 0; index < response.data.size(); ++index) {
        const TestPassData& category = response.data.at(index);
        // The tap handler keeps copies of the index and the id. `category` is a reference into the
        // response, which need not outlive this call.
        auto* card = new TestPassCategoriesCard(category, index == m_selectedIndex, m_theme,
                                                [this, index, examId = examIdOf(category)] {
                                                    // The tap goes to showState and not to receive,
                                                    // which would set the selection back to the first
                                                    // category. Tapping the third card sets the index to
                                                    // 2 and takes that card's id, and the rebuilt strip
                                                    // then marks that card.
                                                    m_selectedIndex = index;
                                                    m_selectedExamId = examId;
                                                    showState(tk::read<TestpassBloc>(this).state());
                                                });
        card->setFixedSize(kTestPassCardWidth, kTestPassStripHeight);
        row->addWidget(card);
    }
    // Takes up the spare width, so that a few cards stay together at the left.
    row->addStretch();
    auto* stripScroll = new QScrollArea;
    stripScroll->setFrameShape(QFrame::NoFrame);
    // The strip fills the viewport when its cards are narrower than it and scrolls when they are
    // wider. Five cards need 5 * 150 + 4 * 10 = 790 pixels.
    stripScroll->setWidgetResizable(true);
    stripScroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    stripScroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // Leaves room for the horizontal scroll bar under the cards. With a bar 15 pixels high the
    // area is 80 + 15 = 95 pixels, so the bar does not cover the cards, which could not be
    // scrolled vertically since that bar is off.
    stripScroll->setFixedHeight(kTestPassStripHeight + stripScroll->horizontalScrollBar()->sizeHint().height());
    stripScroll->setWidget(strip);

    auto* view = new QWidget;
    auto* column = new QVBoxLayout(view);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    column->addWidget(course_widgets::label(QStringLiteral("Exam Categories"),
                                            {.fontSize = kTestPassHeadingSize, .fontWeight = 700}));
    column->addWidget(stripScroll);
    column->addWidget(new TestPassCategorywiseTests(m_selectedExamId, std::nullopt), 1);
    return view;
}

QWidget* TestPassScreen::searchBox()
{
    auto* box = new QFrame;
    box->setObjectName(QStringLiteral("testPassSearchBox"));
    // The rule names this one object, because a style sheet also applies to child widgets and a
    // bare rule would put the border around the labels too.
    box->setStyleSheet(QStringLiteral("#testPassSearchBox { background: white; border: 1px solid #E0E0E0; "
                                      "border-radius: 10px; }"));
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(10, 8, 10, 10);
    column->setSpacing(6);
    auto* heading = new QHBoxLayout;
    heading->setSpacing(6);
    heading->addWidget(new MaterialIconView(kTestPassSearchIcon, 20, Qt::black));
    heading->addWidget(course_widgets::label(QStringLiteral("Search"), {.fontSize = 14, .fontWeight = 500}));
    heading->addStretch();
    column->addLayout(heading);

    auto* field = new QLineEdit;
    field->setObjectName(QStringLiteral("testPassSearchField"));
    field->setPlaceholderText(QStringLiteral("Search"));
    field->setFixedHeight(kTestPassFieldHeight);
    field->setStyleSheet(QStringLiteral("QLineEdit { background: #F2F2F2; border: none; border-radius: 10px; "
                                        "padding: 0 12px; font-size: 14px; }"));
    // Each change of the text is sent, clearing the field included. This screen does no waiting of
    // its own between keystrokes.
    connect(field, &QLineEdit::textChanged, this, [this](const QString& text) {
        tk::guarded([this, &text] { tk::read<TestpassBloc>(this).add(SearchTestpass{.search = text}); });
    });
    column->addWidget(field);
    return box;
}
