/*
 * A search goes from Searching to either SearchLoaded or SearchError, and SearchInitial stands
 * only until the first search begins.
 */
#pragma once

#include "app/blocs/search/search_result.h"
#include "app/models/home/search_response_model.h"

#include <QList>
#include <QString>

#include <variant>

struct SearchInitial {
    bool operator==(const SearchInitial&) const = default;
};
struct Searching {
    bool operator==(const Searching&) const = default;
};
// A search that finds nothing also ends here, with five groups that each count 0.
struct SearchLoaded {
    SearchResponseModel response;
    // Tests, Courses, Batches, Products, Docs, empty ones included.
    QList<SearchExpansionTileData> groups;
    bool operator==(const SearchLoaded&) const = default;
};
struct SearchError {
    // The failure's text.
    QString message;
    bool operator==(const SearchError&) const = default;
};

using SearchState = std::variant<SearchInitial, Searching, SearchLoaded, SearchError>;
