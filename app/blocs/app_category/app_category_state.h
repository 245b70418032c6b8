#pragma once

#include "app/models/home/app_category_data.h"

#include <QList>

#include <variant>

struct AppCategoryInitial {
    bool operator==(const AppCategoryInitial&) const = default;
};
struct LoadingAppCategories {
    bool operator==(const LoadingAppCategories&) const = default;
};
struct AppCategoriesLoaded {
    // Never empty, in the server's order.
    QList<AppCategoryData> categories;
    // The stored selection.
    QList<AppCategoryData> selected;
    bool operator==(const AppCategoriesLoaded&) const = default;
};
struct NoAppCategories {
    bool operator==(const NoAppCategories&) const = default;
};
// A failed load or save; a failed save leaves the stored selection as it was.
struct AppCategoriesError {
    bool operator==(const AppCategoriesError&) const = default;
};
struct UserAppCategoryUpdated {
    QList<AppCategoryData> categories;
    bool operator==(const UserAppCategoryUpdated&) const = default;
};

using AppCategoryState = std::variant<AppCategoryInitial, LoadingAppCategories, AppCategoriesLoaded, NoAppCategories,
                                      AppCategoriesError, UserAppCategoryUpdated>;
