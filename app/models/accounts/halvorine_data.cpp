/*
 * Reads and writes one institute record. Plain members go through the strict reader, while the
 * course type is translated through the two code tables of HalvorineSignInResponse, one for each
 * direction.
 */
#include "app/models/accounts/halvorine_data.h"

#include "app/models/accounts/halvorine_sign_in_response.h"
#include "app/models/json_or_null.h"
#include "toolkit/json/json.h"
#include "toolkit/json/strict_reader.h"

namespace {

// Only a text code names a type; anything else (a number, null, an unknown
// code) gives none rather than failing the login.
std::optional<AvailableCoursesType> courseTypeOf(const tk::Json& code)
{
    // A JSON number 1 stops here, while the text "1" goes on to the table and gives
    // folderLevelCourses.
    if (!code.is_string()) {
        return std::nullopt;
    }
    const QMap<QString, AvailableCoursesType>& byId = HalvorineSignInResponse::getAvailableCourseTypesById();
    const auto found = byId.constFind(code.get<QString>());
    return found != byId.cend() ? std::optional(found.value()) : std::nullopt;
}

std::optional<QString> codeOf(std::optional<AvailableCoursesType> type)
{
    if (!type) {
        return std::nullopt;
    }
    // A type missing from the table would give an empty text here, not null, so a new enumerator
    // needs a code there.
    return HalvorineSignInResponse::getIdByAvailableCourseType().value(*type);
}

} // namespace

HalvorineData HalvorineData::fromJson(const tk::Json& json)
{
    const tk::StrictReader read(json);
    // The course code is taken raw because optText would throw on a number before courseTypeOf
    // could turn it into none.
    return {.name = read.optText("name"),
            .picture = read.optText("picture"),
            .apiUrl = read.optText("api_url"),
            .availableCoursesType = courseTypeOf(read.raw("availableCoursesType")),
            .firebaseDetails = read.record("firebase_details", &FirebaseDetails::fromMap)};
}

tk::Json HalvorineData::toJson() const
{
    // An unknown code such as "7" was dropped on reading, so it is written back as null.
    return {{"name", jsonOrNull(name)},
            {"picture", jsonOrNull(picture)},
            {"api_url", jsonOrNull(apiUrl)},
            {"availableCoursesType", jsonOrNull(codeOf(availableCoursesType))},
            {"firebase_details", firebaseDetails.toMap()}};
}
