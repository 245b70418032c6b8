#pragma once

#include "app/blocs/search/search_type.h"
#include "app/models/courses/all_course_data.h"
#include "app/models/library/notes2_pdfdata.h"
#include "app/models/library/search_product_model.h"
#include "app/models/tests/test_series_data.h"

#include <QList>
#include <QString>

#include <optional>

// What one tab of the search page lists: one of the reply's lists (absent
// when the reply left it out) and the expiry-date switch course cards get.
struct SearchResult final {
    // Classic courses.
    std::optional<QList<AllCourseData>> courses;
    std::optional<QList<AllCourseData>> folderCourses;
    std::optional<QList<TestSeriesData>> testSeries;
    std::optional<QList<SearchProductModel>> products;
    // Notes PDFs.
    std::optional<QList<Notes2Pdfdata>> notes2;
    QString expiryDate = QStringLiteral("0");

    // Taken from the list it holds: courses, test series, folder courses,
    // products, in that order of checking; docs otherwise.
    [[nodiscard]] SearchType type() const;
    // The number of items of the list it holds; 0 when absent.
    [[nodiscard]] qsizetype count() const;

    friend bool operator==(const SearchResult&, const SearchResult&) = default;
};

// One group of results: a tab of the page, labelled "title (count)".
struct SearchExpansionTileData final {
    SearchResult body;
    int resultCount = 0;
    QString title;

    friend bool operator==(const SearchExpansionTileData&, const SearchExpansionTileData&) = default;
};

// The groups with at least one result, largest first; equal counts keep
// their order.
[[nodiscard]] QList<SearchExpansionTileData> shownSearchGroups(QList<SearchExpansionTileData> groups);

// The tab label: the title, " (", the count and ")".
[[nodiscard]] QString searchTabLabel(const SearchExpansionTileData& group);
