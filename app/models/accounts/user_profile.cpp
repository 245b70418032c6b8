/*
 * Converts the full profile between JSON and a record of nineteen members. Writing uses the same
 * keys as reading, so a cached copy can be read back by fromJson. Only the state and the Aadhaar
 * image may be null; the other members must be present, even if blank.
 */
#include "app/models/accounts/user_profile.h"

#include "app/models/json_or_null.h"
#include "toolkit/json/json.h"
#include "toolkit/json/strict_reader.h"

UserProfile UserProfile::fromJson(const tk::Json& json)
{
    const tk::StrictReader read(json);
    // A null "photo" fails the whole profile, unlike in SignInData, where it is optional. The
    // credits are read as text only: "50" is kept as it came, with no check that it is a number,
    // while a JSON number 50 throws.
    return {.id = read.text("id"),
            .name = read.text("name"),
            .email = read.text("email"),
            .phone = read.text("phone"),
            .username = read.text("username"),
            .photo = read.text("photo"),
            .state = read.optText("state"),
            .district = read.text("district"),
            .info1 = read.text("info_1"),
            .info2 = read.text("info_2"),
            .info3 = read.text("info_3"),
            .info4 = read.text("info_4"),
            .info5 = read.text("info_5"),
            .referCredits = read.text("refer_credits"),
            .datetime = read.text("datetime"),
            .aadharImage = read.optText("aadhar_image"),
            .aadharStatus = read.text("aadhar_status"),
            .isBlank = read.boolean("is_blank"),
            .referCode = read.text("refer_code")};
}

tk::Json UserProfile::toJson() const
{
    // An unset state or image is written as an explicit null, which fromJson reads back as unset.
    return {{"id", id},
            {"name", name},
            {"email", email},
            {"phone", phone},
            {"username", username},
            {"photo", photo},
            {"state", jsonOrNull(state)},
            {"district", district},
            {"info_1", info1},
            {"info_2", info2},
            {"info_3", info3},
            {"info_4", info4},
            {"info_5", info5},
            {"refer_credits", referCredits},
            {"datetime", datetime},
            {"aadhar_image", jsonOrNull(aadharImage)},
            {"aadhar_status", aadharStatus},
            {"is_blank", isBlank},
            {"refer_code", referCode}};
}
