#pragma once

#include "toolkit/json/json_fwd.h"

#include <QString>

#include <cstddef>

// One app category of the institute (a class or an exam). The user's chosen
// categories are also kept in the preferences store as a list of these.
struct AppCategoryData final {
    QString id;
    // Shown and searched by the category picker.
    QString name;
    QString image;
    QString description;
    QString banner;
    QString video;
    // The server's sort key; lists keep the server's order.
    QString sortingparam;
    QString status;
    QString deleted;

    // Throws tk::FormatError, naming the key, unless all nine members are
    // texts.
    [[nodiscard]] static AppCategoryData fromJson(const tk::Json& json);
    // The nine members in the order above.
    [[nodiscard]] tk::Json toJson() const;

    friend bool operator==(const AppCategoryData&, const AppCategoryData&) = default;
};

// Over all nine members, so that categories compare in sets by value.
[[nodiscard]] std::size_t qHash(const AppCategoryData& category, std::size_t seed = 0) noexcept;
