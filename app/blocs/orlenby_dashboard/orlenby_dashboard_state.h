#pragma once

#include "app/models/courses/all_course_data.h"

#include <QList>
#include <QString>

#include <variant>

struct OrlenbyDashboardInitialState {
    bool operator==(const OrlenbyDashboardInitialState&) const = default;
};
struct OrlenbyDashboardLoadingState {
    bool operator==(const OrlenbyDashboardLoadingState&) const = default;
};
// Ranked: the courses "1", "3" and "2" first, in that order.
struct OrlenbyDashboardLoadedState {
    QList<AllCourseData> courses;
    bool operator==(const OrlenbyDashboardLoadedState&) const = default;
};
struct OrlenbyDashboardErrorState {
    // The failure's text.
    QString message;
    bool operator==(const OrlenbyDashboardErrorState&) const = default;
};

using OrlenbyDashboardState = std::variant<OrlenbyDashboardInitialState, OrlenbyDashboardLoadingState,
                                           OrlenbyDashboardLoadedState, OrlenbyDashboardErrorState>;
