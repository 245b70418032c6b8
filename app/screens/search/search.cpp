/*
 * Runs the search page: the field's text goes as an event to a SearchBloc owned by the page, and
 * the BlocBuilder made in build() turns the states that come back into a loader, an offline panel
 * or tabs of result cards. Tapping a test series starts a second path, which uses the
 * TestSeriesBloc found through the provider scope instead: openTestSeries() stores the series,
 * shows a loader, and its callback closes the loader before it shows an error or opens the next
 * page. That callback can outlive the page and checks for this first.
 */
#include "app/screens/search/search.h"

#include "app/blocs/search/search_bloc.h"
#include "app/blocs/test_series/test_series_bloc.h"
#include "app/config/screen_factories.h"
#include "app/helpers/page_route.h"
#include "app/helpers/style_helper.h"
#include "app/helpers/ui_helper_messages.h"
#include "app/models/courses/course_text.h"
#include "app/models/courses/my_course_data.h"
#include "app/models/library/store_data.h"
#include "app/screens/courses/course_widgets.h"
#include "app/screens/custom_scaffold.h"
#include "app/screens/test_series/main_test_title.h"
#include "app/screens/test_series/subjects_request.h"
#include "app/screens/test_series/test_series_subjects.h"
#include "app/ui/go_back.h"
#include "app/ui/loading.h"
#include "app/ui/material_icon_view.h"
#include "app/ui/no_data.h"
#include "app/ui/offline_text.h"
#include "app/ui/tab_layout.h"
#include "app/ui/tappable_card.h"
#include "toolkit/navigation/navigator.h"
#include "toolkit/provider/provider_scope.h"
#include "toolkit/widgets/bloc_builder.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPointer>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

constexpr MaterialIcon kSearchFieldIcon{0xE8B6};

// Stacks the rows in one scrollable column and, through the layout, makes the list their parent,
// so they are destroyed with it. The stretch at the end takes the spare height and keeps a short
// list at the top.
QWidget* searchList(const QList<QWidget*>& rows)
{
    auto* list = new QWidget;
    list->setObjectName(QStringLiteral("searchResults"));
    auto* column = new QVBoxLayout(list);
    column->setContentsMargins(8, 8, 8, 8);
    for (QWidget* row : rows)
        column->addWidget(row);
    column->addStretch();
    return course_widgets::verticalScroll(list);
}

} // namespace

Search::Search(QWidget* parent)
    : tk::Screen(parent),
      m_bloc(std::make_unique<SearchBloc>(NetworkHelper())),
      m_subjects(std::make_unique<SubjectsRequest>())
{
    setObjectName(QStringLiteral("Search"));
}

// Defined here because the header only forward-declares SearchBloc and SubjectsRequest, and
// unique_ptr needs the complete types to delete them.
Search::~Search() = default;

// Creates the field and stores it in m_field, which performSearch() reads and build() focuses, so
// it has to run before either can use the field.
QWidget* Search::appBar()
{
    auto* bar = new QWidget;
    bar->setObjectName(QStringLiteral("searchAppBar"));
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(8, 8, 12, 8);
    row->addWidget(new GoBack);
    auto* box = new QWidget;
    box->setObjectName(QStringLiteral("searchBox"));
    box->setStyleSheet(
        QStringLiteral("#searchBox { background: white; border: 1px solid #FFE0E0E0; border-radius: 25px; }"
                       "#searchBox QLineEdit { border: none; background: transparent; font-size: 15px; }"));
    auto* inner = new QHBoxLayout(box);
    inner->setContentsMargins(14, 6, 14, 6);
    inner->addWidget(new MaterialIconView(kSearchFieldIcon, 22, QColor(0x75, 0x75, 0x75)));
    m_field = new QLineEdit;
    m_field->setObjectName(QStringLiteral("searchField"));
    m_field->setPlaceholderText(QStringLiteral("Search"));
    connect(m_field, &QLineEdit::returnPressed, this, [this] { performSearch(); });
    // The stretch factors here and on the box below give the field all the width that the back
    // button and the icon leave.
    inner->addWidget(m_field, 1);
    row->addWidget(box, 1);
    return bar;
}

void Search::performSearch()
{
    // The field is null until appBar() has run; a search sent before that carries an empty term.
    // Otherwise the field gives up the focus as the search starts, and its text stays.
    if (m_field)
        m_field->clearFocus();
    m_bloc->add(GetSearch{.searchTerm = m_field ? m_field->text() : QString(),
                          .screenName = QStringLiteral("Dashboard"),
                          .examId = QString(),
                          .courseId = QString(),
                          .start = QStringLiteral("0")});
}

QWidget* Search::build()
{
    // The app bar lies outside this builder, so a change of state replaces only the body and
    // leaves the field and its text alone. A state that matches none of the three, such as the one
    // before the first search, draws a blank widget.
    auto* body = new tk::BlocBuilder<SearchState>(*m_bloc, [this](const SearchState& state, QWidget*) -> QWidget* {
        if (std::holds_alternative<Searching>(state))
            return new Loading;
        if (std::holds_alternative<SearchError>(state))
            return new Offline;
        if (const auto* loaded = std::get_if<SearchLoaded>(&state))
            return results(*loaded);
        return new QWidget;
    });
    // appBar() runs within this expression and sets m_field, so the focus call has to come after
    // it. That call is queued with the field as its context: it runs from the event loop, and Qt
    // drops it if the field is destroyed first.
    auto* page = new CustomScaffold({.body = body, .appBar = appBar()});
    // The page exists to be typed into: its field takes the keys once the
    // navigator has settled the focus on the new page.
    QMetaObject::invokeMethod(
        m_field, [field = m_field] { field->setFocus(Qt::OtherFocusReason); }, Qt::QueuedConnection);
    return page;
}

QWidget* Search::results(const SearchLoaded& loaded)
{
    const SearchResponseModel& response = loaded.response;
    m_courses = response.courses.value_or(QList<AllCourseData>());
    m_testSeries = response.testSeries.value_or(QList<TestSeriesData>());
    m_products = response.products.value_or(QList<SearchProductModel>());
    m_folderCourses = response.coursesWithFolder.value_or(QList<AllCourseData>());
    const QList<SearchExpansionTileData> shown = shownSearchGroups(loaded.groups);
    // Returning here also means that the TabLayout below has at least one tab for its initial
    // index 0.
    if (shown.isEmpty())
        return new NoData(QStringLiteral("No Results"), NoDataScreenType::defaultType);
    std::vector<TabLayout::Tab> tabs;
    for (const SearchExpansionTileData& group : shown) {
        const SearchResult& result = group.body;
        QList<QWidget*> rows;
        // The type tells which of the result's lists is filled: each case dereferences only its
        // own, without a check, so a group must carry the list that matches its type. A new kind
        // of result needs a case here, or its tab would come out empty.
        switch (result.type()) {
        case SearchType::course:
            for (const AllCourseData& course : *result.courses)
                rows.push_back(StyleHelper::getMyCourseCard(std::nullopt, course, result.expiryDate));
            break;
        case SearchType::folderCourse:
            for (const AllCourseData& course : *result.folderCourses)
                rows.push_back(ScreenFactories::shared().make(
                    {ScreenId::FolderLevelCourseTile, {QVariant::fromValue(course), 3}}));
            break;
        case SearchType::product:
            // The store card takes store data, so each product found is converted to that model
            // first.
            for (const SearchProductModel& product : *result.products)
                rows.push_back(StyleHelper::getStoreCard(QVariant::fromValue(StoreData::fromSearchProduct(product))));
            break;
        case SearchType::docs:
            for (const Notes2Pdfdata& notes : *result.notes2)
                rows.push_back(ScreenFactories::shared().make({ScreenId::Notes2PdfTile, {QVariant::fromValue(notes)}}));
            break;
        case SearchType::testSeries:
            for (const TestSeriesData& series : *result.testSeries) {
                // The series is captured by value because the loop variable is gone by the time
                // the card is tapped.
                auto* tap = new TappableCard([this, series] { openTestSeries(series); });
                tap->setObjectName(QStringLiteral("searchTestSeries"));
                auto* inner = new QVBoxLayout(tap);
                inner->setContentsMargins(0, 0, 0, 0);
                inner->addWidget(StyleHelper::getTestSeriesCard(courseText(series.id), courseText(series.logo),
                                                                courseText(series.title)));
                rows.push_back(tap);
            }
            break;
        }
        // Tabs are added in the order of the shown groups, so the first group is the one open at
        // the start.
        tabs.push_back({searchTabLabel(group), searchList(rows)});
    }
    return new TabLayout({.tabs = std::move(tabs), .initialIndex = 0});
}

void Search::openTestSeries(const TestSeriesData& series)
{
    // A copy is kept because the answer arrives after this call has returned, when the reference
    // passed in may no longer be valid; the callback reads the series from here.
    m_tappedSeries = series;
    UIHelper::showLoaderDialog(this);
    // Becomes null when the page is destroyed, which lets the callback return before it touches
    // the navigator or any member.
    const QPointer<Search> page = this;
    m_subjects->send(tk::read<TestSeriesBloc>(this), LoadTestSeriesSubjects{courseText(series.id)},
                     [page](const TestSeriesState& result) {
                         if (!page)
                             return;
                         // The loader is the top route while the subjects load.
                         tk::Navigator::of(page).pop();
                         if (!page->m_tappedSeries)
                             return;
                         const TestSeriesData& tapped = *page->m_tappedSeries;
                         const QString logo = courseText(tapped.logo);
                         const QString title = courseText(tapped.title);
                         if (const auto* error = std::get_if<TestSeriesSubjectError>(&result)) {
                             UIHelper::showMessage(page, error->message);
                             return;
                         }
                         // Stays empty when the result is neither an error nor a loaded list,
                         // which then opens the subject list without subjects.
                         QList<TestSeriesSubjectDataModel> subjects;
                         if (const auto* loaded = std::get_if<TestSeriesSubjectLoaded>(&result))
                             subjects = loaded->subjects;
                         // A single subject leaves nothing to choose, so its id goes straight to
                         // the tests page; with none, or with two or more, the subject list opens.
                         if (subjects.size() == 1)
                             moveTo(page, new MainTestTitle(logo, title, tapped, subjects.front().subjectid, false));
                         else
                             moveTo(page, new TestSeriesSubjects(logo, title, tapped, subjects, false));
                     });
}
