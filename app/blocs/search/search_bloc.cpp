/*
 * Turns one search request into a reply split into five titled groups. The handler announces the
 * search, sends the event's fields with the stored user id, groups the reply through groupsOf and
 * ends in a loaded or an error state. Empty groups stay in, since choosing which to show is left
 * to shownSearchGroups.
 */
#include "app/blocs/search/search_bloc.h"

#include "app/models/configuration/configuration_model.h"
#include "app/storage/local_repo.h"
#include "toolkit/async/uncaught_error.h"
#include "toolkit/json/json.h"

#include <utility>

namespace {

// The cached configuration's course EXPIRY_DATE_ENABLED, "0" without one.
QString searchExpiryDateSwitch()
{
    const std::optional<ConfigurationModel> configuration = LocalRepo().getConfiguration();
    if (!configuration)
        return QStringLiteral("0");
    // A cached configuration that lacks the field gives the same "0" as no configuration.
    return configuration->courseRemoteConfig.EXPIRY_DATE_ENABLED.value_or(QStringLiteral("0"));
}

SearchExpansionTileData searchGroup(SearchResult body, const QString& title)
{
    // Counted first, because the return below moves `body` away before it fills in the count.
    const auto count = int(body.count());
    return {.body = std::move(body), .resultCount = count, .title = title};
}

} // namespace

SearchBloc::SearchBloc(NetworkHelper networkHelper)
    : tk::Bloc<SearchEvent, SearchState>(SearchInitial{}), m_networkHelper(std::move(networkHelper))
{
    on<GetSearch>([this](GetSearch event, Emit emit) { return getSearch(std::move(event), std::move(emit)); });
}

QList<SearchExpansionTileData> SearchBloc::groupsOf(const SearchResponseModel& response, const QString& expiryDate)
{
    // A list absent from the reply still yields its group, with a count of 0.
    return {
        searchGroup({.testSeries = response.testSeries}, QStringLiteral("Tests")),
        searchGroup({.folderCourses = response.coursesWithFolder}, QStringLiteral("Courses")),
        searchGroup({.courses = response.courses, .expiryDate = expiryDate}, QStringLiteral("Batches")),
        searchGroup({.products = response.products}, QStringLiteral("Products")),
        searchGroup({.notes2 = response.notes2}, QStringLiteral("Docs")),
    };
}

QCoro::Task<> SearchBloc::getSearch(GetSearch event, Emit emit)
{
    emit(Searching{});
    const NetworkHelper api = m_networkHelper;
    // Both the try and the catch fill this, so the dereference at the end is valid.
    std::optional<SearchState> next;
    try {
        tk::Json body = tk::Json::object();
        body["search_term"] = event.searchTerm;
        body["screen_name"] = event.screenName;
        body["user_id"] = LocalRepo().getUserId();
        body["exam_id"] = event.examId;
        body["course_id"] = event.courseId;
        body["start"] = event.start;
        SearchResponseModel response = co_await api.getSearch(std::move(body));
        // The groups copy their lists out of the reply, so this must run before the next line
        // moves the reply into the state.
        QList<SearchExpansionTileData> groups = groupsOf(response, searchExpiryDateSwitch());
        next = SearchLoaded{std::move(response), std::move(groups)};
    } catch (...) {
        next = SearchError{.message = QString::fromStdString(tk::describeError(std::current_exception()))};
    }
    emit(std::move(*next));
}
