#pragma once

#include <QString>

#include <variant>

// Asks for the featured classes; the screen sends "-1", all of them at once.
struct LoadFeaturedClasses {
    QString start;
    bool operator==(const LoadFeaturedClasses&) const = default;
};

using FeaturedClassesEvent = std::variant<LoadFeaturedClasses>;
