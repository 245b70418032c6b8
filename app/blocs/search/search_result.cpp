/*
 * Works out which list a search result holds and how many items it has, then uses the stored
 * counts to pick, order and label the tabs.
 */
#include "app/blocs/search/search_result.h"

#include <algorithm>

SearchType SearchResult::type() const
{
    // Presence decides, not size: a present but empty course list still makes this a course
    // result.
    if (courses)
        return SearchType::course;
    if (testSeries)
        return SearchType::testSeries;
    if (folderCourses)
        return SearchType::folderCourse;
    if (products)
        return SearchType::product;
    return SearchType::docs;
}

qsizetype SearchResult::count() const
{
    switch (type()) {
    case SearchType::course:
        return courses->size();
    case SearchType::testSeries:
        return testSeries->size();
    case SearchType::folderCourse:
        return folderCourses->size();
    case SearchType::product:
        return products->size();
    case SearchType::docs:
        // Docs is also the type when no list is set, so this case alone has to test for absence.
        return notes2 ? notes2->size() : 0;
    }
    return 0;
}

QList<SearchExpansionTileData> shownSearchGroups(QList<SearchExpansionTileData> groups)
{
    groups.removeIf([](const SearchExpansionTileData& group) { return group.resultCount <= 0; });
    // Counts 2, 5, 0, 2 become 5, 2, 2.
    std::stable_sort(groups.begin(), groups.end(),
                     [](const SearchExpansionTileData& left, const SearchExpansionTileData& right) {
                         return left.resultCount > right.resultCount;
                     });
    return groups;
}

QString searchTabLabel(const SearchExpansionTileData& group)
{
    return group.title + QStringLiteral(" (") + QString::number(group.resultCount) + u')';
}
