#pragma once

#include "app/blocs/courses/paid_courses/paid_courses_state.h"

#include <QString>

#include <optional>

// The page of a category or exam split by its sub-categories, for the state
// of the course list controller: one sub-category gives a single page under
// `singleTitle` (none: no title), several a tab per sub-category, none a
// single page of `exam` itself without a title, and every other state the
// spinner under the app bar. Each list is a CategorizedAllCourses of `exam`,
// asking the server for its sub-category's courses when `serverFiltered`.
[[nodiscard]] QWidget* subCategoryPage(const PaidCoursesState& state, const QString& exam,
                                       const std::optional<QString>& singleTitle, bool serverFiltered);

// Whether the state is one the page redraws for.
[[nodiscard]] bool isSubCategoryState(const PaidCoursesState& state);
