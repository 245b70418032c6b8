#pragma once

#include <QString>

#include <variant>

// Searches the whole app for `searchTerm`, which may be empty.
struct GetSearch {
    QString searchTerm;
    QString screenName;
    QString examId;
    QString courseId;
    QString start;
    bool operator==(const GetSearch&) const = default;
};

using SearchEvent = std::variant<GetSearch>;
