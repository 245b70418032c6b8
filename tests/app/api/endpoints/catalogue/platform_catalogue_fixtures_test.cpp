/*
 * Feeds the demo platform's fixture files through the app's own models and checks that they agree
 * with each other. The course list comes first, because the categories and slugs gathered from it
 * are what the category list and the purchases are then compared with.
 */
#include "app/models/courses/all_course_response.h"
#include "app/models/courses/course_category_response.h"
#include "app/models/courses/course_sub_category_response_model.h"
#include "app/models/courses/my_course_data.h"
#include "config/build_tree.h"
#include "toolkit/json/json.h"
#include "toolkit/text/dart_text.h"

#include <QFile>
#include <QSet>

#include <gtest/gtest.h>

namespace {

// A fixture of the demo platform as the app would receive it from there.
tk::Json platformFixture(const char* path)
{
    QFile file(build_tree::sourcePath(QStringLiteral("tools/local-platform/fixtures/api/")) + QString::fromUtf8(path));
    // A failed open is recorded with its path but does not stop here, as a fatal assertion cannot
    // be used in a function that returns a value.
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path;
    QByteArray text = file.readAll();
    text.replace("{{ORIGIN}}", "http://127.0.0.1:8080");
    return tk::parseJson(text);
}

TEST(PlatformCatalogueFixtures, ParseAsTheAppReadsThem)
{
    const AllCourseResponse courses = AllCourseResponse::fromJson(platformFixture("get/courselist.json"));
    EXPECT_GE(courses.data.size(), 30);
    QSet<QString> categories;
    QSet<QString> slugs;
    for (const AllCourseData& course : courses.data) {
        // A course may list several categories separated by commas; only the first counts, so
        // "A,B" adds A.
        categories.insert(tk::dartText(course.examCategory).split(u',').front());
        slugs.insert(tk::dartText(course.courseSlug));
        EXPECT_EQ(course.type, tk::Json("COURSE"));
    }
    EXPECT_GE(categories.size(), 5);
    // A set drops repeats, so equal sizes mean that no two courses share a slug.
    EXPECT_EQ(slugs.size(), courses.data.size());

    const CourseCategoryResponse categoryList =
        CourseCategoryResponse::fromJson(platformFixture("get/coursecategories.json"));
    QSet<QString> listed;
    for (const CourseCategoryData& category : categoryList.data)
        listed.insert(category.examCategory);
    // Equality works both ways: no listed category lacks a course, and no course's first category
    // is unlisted.
    EXPECT_EQ(listed, categories);
    EXPECT_FALSE(CourseSubCategoryResponseModel::fromJson(platformFixture("get/coursesubcategories_by_exam.json"))
                     .data.isEmpty());

    // The student's purchases are catalogue courses, bought.
    const tk::Json purchased = platformFixture("get/mycoursev2.json").at("data");
    for (const tk::Json& element : purchased) {
        const MyCourseData course = MyCourseData::fromJson(element);
        EXPECT_TRUE(slugs.contains(tk::dartText(course.courseSlug))) << tk::dartText(course.courseSlug).toStdString();
    }
}

} // namespace
