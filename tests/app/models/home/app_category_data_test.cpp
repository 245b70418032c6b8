#include "app/models/home/app_category_data.h"

#include "tests/app/models/format_error_path.h"
#include "tests/support/qt_printers.h"
#include "toolkit/json/json.h"

#include <QSet>

#include <gtest/gtest.h>

#include <vector>

namespace {

tk::Json categoryJson()
{
    return {{"id", "12"},          {"name", "Class 10"}, {"image", "https://cdn.example.com/c.png"},
            {"description", ""},   {"banner", ""},       {"video", ""},
            {"sortingparam", "2"}, {"status", "1"},      {"deleted", "0"}};
}

TEST(AppCategoryData, WritesItsNineMembersBackInOrderAndComparesAndHashesByValue)
{
    const AppCategoryData category = AppCategoryData::fromJson(categoryJson());
    EXPECT_EQ(category.name, QStringLiteral("Class 10"));
    EXPECT_EQ(tk::dumpJson(category.toJson()), tk::dumpJson(categoryJson()));

    AppCategoryData other = category;
    EXPECT_EQ(qHash(other), qHash(category));
    other.deleted = QStringLiteral("1");
    EXPECT_EQ(QSet<AppCategoryData>({category, AppCategoryData::fromJson(category.toJson()), other}).size(), 2);
}

TEST(AppCategoryData, EveryMemberMustBeAText)
{
    const std::vector<std::pair<const char*, tk::Json>> cases = {{"id", 12}, {"deleted", nullptr}, {"video", false}};
    for (const auto& [key, value] : cases) {
        tk::Json answer = categoryJson();
        answer[key] = value;
        EXPECT_EQ(ts::formatErrorPath([&] { return AppCategoryData::fromJson(answer); }), key);
    }
    tk::Json withoutBanner = categoryJson();
    withoutBanner.erase("banner");
    EXPECT_EQ(ts::formatErrorPath([&] { return AppCategoryData::fromJson(withoutBanner); }), "banner");
}

} // namespace
