#pragma once

#include "app/models/configuration/configuration_model.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <variant>

// What the dashboard and the screens around it ask of the dashboard
// controller.
struct LoadSliderData {
    // The dashboard sends "0".
    QString start;
    bool operator==(const LoadSliderData&) const = default;
};
struct LoadCourseCategories {
    bool operator==(const LoadCourseCategories&) const = default;
};
struct LoadFolderCourseCategories {
    bool operator==(const LoadFolderCourseCategories&) const = default;
};
struct LoadQuizUniqueExamNames {
    bool operator==(const LoadQuizUniqueExamNames&) const = default;
};
struct LoadConfiguration {
    // The dashboard that asked: the tile controller is found from its place
    // in the tree. Compared by identity.
    QPointer<QObject> context;
    bool operator==(const LoadConfiguration& other) const { return context == other.context; }
};
struct LoadRecentCourses {
    bool operator==(const LoadRecentCourses&) const = default;
};
struct LoadTestimonials {
    bool operator==(const LoadTestimonials&) const = default;
};
struct LoadShareTestimonialsWidget {
    bool operator==(const LoadShareTestimonialsWidget&) const = default;
};
struct LoadSocialMediaData {
    // Whether the dashboard shows the social links.
    bool showOnDashboard = false;
    bool operator==(const LoadSocialMediaData&) const = default;
};
struct LoadSocialMediaOnDashboard {
    bool operator==(const LoadSocialMediaOnDashboard&) const = default;
};
struct SubscribeMyCoursesNotifications {
    bool operator==(const SubscribeMyCoursesNotifications&) const = default;
};
struct CheckAppCategory {
    bool operator==(const CheckAppCategory&) const = default;
};
struct LoadMainTiles {
    ConfigurationModel configuration;
    bool operator==(const LoadMainTiles&) const = default;
};

using DashboardEvent = std::variant<LoadSliderData, LoadCourseCategories, LoadFolderCourseCategories,
                                    LoadQuizUniqueExamNames, LoadConfiguration, LoadRecentCourses, LoadTestimonials,
                                    LoadShareTestimonialsWidget, LoadSocialMediaData, LoadSocialMediaOnDashboard,
                                    SubscribeMyCoursesNotifications, CheckAppCategory, LoadMainTiles>;
