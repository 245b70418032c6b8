#pragma once

#include "app/models/community/testimonial_data.h"
#include "app/models/configuration/configuration_model.h"
#include "app/models/courses/all_course_data.h"
#include "app/models/courses/course_category_data.h"
#include "app/models/home/slider_data.h"
#include "app/models/quizzes/daily_quiz_data.h"

#include <QList>
#include <QString>

#include <variant>

// What the dashboard controller reports. Every section of the dashboard sees
// every state and redraws only on those of its own kind.
struct DashboardIdle {
    bool operator==(const DashboardIdle&) const = default;
};
struct SliderLoaded {
    QList<SliderData> sliders;
    bool operator==(const SliderLoaded&) const = default;
};
struct SliderNoData {
    bool operator==(const SliderNoData&) const = default;
};
struct SliderError {
    // The failure's text.
    QString message;
    bool operator==(const SliderError&) const = default;
};
struct CourseCategoriesLoaded {
    QList<CourseCategoryData> categories;
    bool operator==(const CourseCategoriesLoaded&) const = default;
};
struct FolderCourseCategoriesLoaded {
    QList<CourseCategoryData> categories;
    bool operator==(const FolderCourseCategoriesLoaded&) const = default;
};
struct QuizUnqiueNamesLoaded {
    QList<DailyQuizData> exams;
    bool operator==(const QuizUnqiueNamesLoaded&) const = default;
};
struct UserConfiguration {
    ConfigurationModel configuration;
    bool operator==(const UserConfiguration&) const = default;
};
struct RecentCoursesLoaded {
    QList<AllCourseData> courses;
    bool operator==(const RecentCoursesLoaded&) const = default;
};
struct TestimonialsLoaded {
    QList<TestimonialData> testimonials;
    bool operator==(const TestimonialsLoaded&) const = default;
};
struct ShowShareTestimonialsWidget {
    bool operator==(const ShowShareTestimonialsWidget&) const = default;
};
struct SocialMediaDataUpdated {
    bool showOnDashboard = false;
    bool operator==(const SocialMediaDataUpdated&) const = default;
};
struct ShowSocialMedia {
    bool operator==(const ShowSocialMedia&) const = default;
};
struct PrimaryTileDataUpdated {
    ConfigurationModel configuration;
    bool operator==(const PrimaryTileDataUpdated&) const = default;
};
struct NeedAppCategorySetup {
    bool operator==(const NeedAppCategorySetup&) const = default;
};
struct AppCategorySetupComplete {
    bool operator==(const AppCategorySetupComplete&) const = default;
};

using DashboardState =
    std::variant<DashboardIdle, SliderLoaded, SliderNoData, SliderError, CourseCategoriesLoaded,
                 FolderCourseCategoriesLoaded, QuizUnqiueNamesLoaded, UserConfiguration, RecentCoursesLoaded,
                 TestimonialsLoaded, ShowShareTestimonialsWidget, SocialMediaDataUpdated, ShowSocialMedia,
                 PrimaryTileDataUpdated, NeedAppCategorySetup, AppCategorySetupComplete>;
