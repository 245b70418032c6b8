#pragma once

#include "app/models/home/app_category_data.h"

#include <QList>

#include <variant>

// Asks for the institute's categories and reads the stored selection.
struct LoadAppCategories {
    bool operator==(const LoadAppCategories&) const = default;
};
// Saves `categories` as the user's choice, on the server and then in the
// store.
struct UpdateUserAppCategory {
    QList<AppCategoryData> categories;
    bool operator==(const UpdateUserAppCategory&) const = default;
};

using AppCategoryEvent = std::variant<LoadAppCategories, UpdateUserAppCategory>;
