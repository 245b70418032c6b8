#pragma once

#include "app/models/home/featured_class_data.h"

#include <QList>
#include <QString>

#include <variant>

struct FeaturedClassesInitial {
    bool operator==(const FeaturedClassesInitial&) const = default;
};
struct FeaturedClassesLoading {
    bool operator==(const FeaturedClassesLoading&) const = default;
};
// Never empty, in the server's order.
struct FeaturedClassesLoaded {
    QList<FeaturedClassData> classes;
    bool operator==(const FeaturedClassesLoaded&) const = default;
};
struct FeaturedClassesNoVideos {
    bool operator==(const FeaturedClassesNoVideos&) const = default;
};
struct FeaturedClassesError {
    // The failure's text.
    QString message;
    bool operator==(const FeaturedClassesError&) const = default;
};

using FeaturedClassesState = std::variant<FeaturedClassesInitial, FeaturedClassesLoading, FeaturedClassesLoaded,
                                          FeaturedClassesNoVideos, FeaturedClassesError>;
