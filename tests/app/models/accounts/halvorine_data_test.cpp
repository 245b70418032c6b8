/*
 * Checks how institute records are read from JSON and written back, together with the course-type
 * codes and the Firebase details nested in them. instituteJson() supplies a complete record in
 * which only the course type varies. The tests then either round-trip that record or spoil one
 * member and check, through ts::formatErrorPath, which member the failed parse names. The code
 * tables and the details record are also tested on their own.
 */
#include "app/models/accounts/available_courses_type.h"
#include "app/models/accounts/firebase_details.h"
#include "app/models/accounts/halvorine_data.h"
#include "app/models/accounts/halvorine_sign_in_response.h"

#include "tests/app/models/format_error_path.h"
#include "tests/support/qt_printers.h"
#include "toolkit/json/json.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace {

tk::Json instituteJson(const tk::Json& courseType)
{
    return {{"name", "Northgate Academy"},
            {"picture", nullptr},
            {"api_url", "Y2lwaGVy:aXY="},
            {"availableCoursesType", courseType},
            {"firebase_details", {{"databaseURL", "https://northgate.example.com"}}}};
}

TEST(HalvorineData, OnlyOneOfTheThreeTextCodesNamesACourseType)
{
    struct Case {
        tk::Json code;
        std::optional<AvailableCoursesType> type;
    };
    const std::vector<Case> cases = {
        {"0", AvailableCoursesType::categorisedCourses},
        {"1", AvailableCoursesType::folderLevelCourses},
        {"2", AvailableCoursesType::bothCategorisedAndFolderLevelCourses},
        {1, std::nullopt},
        {"3", std::nullopt},
        {"", std::nullopt},
        {nullptr, std::nullopt},
    };
    for (const Case& testCase : cases) {
        SCOPED_TRACE(testCase.code.dump());
        const HalvorineData institute = HalvorineData::fromJson(instituteJson(testCase.code));
        EXPECT_EQ(institute.availableCoursesType, testCase.type);
        const tk::Json written = institute.toJson();
        // A code that isn't recognised is not kept: the number 1, "3" and "" read as none, so null
        // is expected in their place, while "2" must come back as "2". Comparing dumped text pins
        // the member order too.
        EXPECT_EQ(tk::dumpJson(written), tk::dumpJson(instituteJson(testCase.type ? testCase.code : nullptr)));
        EXPECT_EQ(HalvorineData::fromJson(written), institute);
    }

    // Leaving the member out reads the same as sending null.
    tk::Json withoutType = instituteJson(nullptr);
    withoutType.erase("availableCoursesType");
    EXPECT_EQ(HalvorineData::fromJson(withoutType).availableCoursesType, std::nullopt);
}

TEST(HalvorineData, FailsWithoutFirebaseDetailsOrOnATextOfTheWrongKind)
{
    // The details are required and must be an object. A name or api_url of the wrong kind fails
    // the parse, unlike a course type of the wrong kind, which just reads as none.
    const std::vector<std::pair<const char*, tk::Json>> cases = {
        {"firebase_details", nullptr},
        {"firebase_details", "https://northgate.example.com"},
        {"name", 5},
        {"api_url", false},
    };
    for (const auto& [key, value] : cases) {
        tk::Json answer = instituteJson("1");
        answer[key] = value;
        EXPECT_EQ(ts::formatErrorPath([&] { return HalvorineData::fromJson(answer); }), key) << answer.dump();
    }
    tk::Json withoutDetails = instituteJson("1");
    withoutDetails.erase("firebase_details");
    EXPECT_EQ(ts::formatErrorPath([&] { return HalvorineData::fromJson(withoutDetails); }), "firebase_details");
}

TEST(AvailableCoursesType, CodeTablesAreInversesAndTheTextFormNamesTheValue)
{
    const QMap<QString, AvailableCoursesType>& byId = HalvorineSignInResponse::getAvailableCourseTypesById();
    const QMap<AvailableCoursesType, QString>& idByType = HalvorineSignInResponse::getIdByAvailableCourseType();
    EXPECT_EQ(byId.keys(), (QStringList{QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2")}));
    // Each code must survive the way to its type and back. With the equal sizes checked below,
    // this also rules out a type in the reverse table that has no code.
    for (auto entry = byId.cbegin(); entry != byId.cend(); ++entry) {
        EXPECT_EQ(idByType.value(entry.value()), entry.key());
    }
    EXPECT_EQ(idByType.size(), byId.size());
    EXPECT_EQ(toString(AvailableCoursesType::bothCategorisedAndFolderLevelCourses),
              QStringLiteral("AvailableCoursesType.bothCategorisedAndFolderLevelCourses"));
}

TEST(FirebaseDetails, ReadsAnAbsentOrNullUrlAsNoneAndShowsItAsNull)
{
    // An empty object and an explicit null give equal records, and both are written with the
    // member present as null.
    const FirebaseDetails none = FirebaseDetails::fromMap(tk::Json::object());
    EXPECT_EQ(none, FirebaseDetails::fromMap({{"databaseURL", nullptr}}));
    EXPECT_EQ(none.databaseURL, std::nullopt);
    EXPECT_EQ(none.toJson(), QStringLiteral(R"({"databaseURL":null})"));
    EXPECT_EQ(none.toString(), QStringLiteral("FirebaseDetails(databaseURL: null)"));

    const FirebaseDetails details = FirebaseDetails::fromMap({{"databaseURL", "https://db.example.com"}});
    EXPECT_EQ(details.toMap(), tk::Json({{"databaseURL", "https://db.example.com"}}));
    EXPECT_EQ(details.toString(), QStringLiteral("FirebaseDetails(databaseURL: https://db.example.com)"));
    EXPECT_NE(details, none);

    EXPECT_EQ(ts::formatErrorPath([] { return FirebaseDetails::fromMap({{"databaseURL", 1}}); }), "databaseURL");
}

} // namespace
