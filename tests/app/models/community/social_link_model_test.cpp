/*
 * Checks the kinds of social link and the link record that holds one. A kind goes from its JSON
 * name to an enum value, and from there to an icon path or back to the name. Unknown names fall
 * back to web, while a missing type or one that is no text fails the parse.
 */
#include "app/models/community/social_link_model.h"

#include "tests/app/models/format_error_path.h"
#include "tests/support/qt_printers.h"
#include "toolkit/json/json.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(SocialLinkType, ReadsTheUpperCaseNamesExactlyAndAnythingElseAsWeb)
{
    // Type, JSON name and icon file. The icon can't be derived from the name: email uses
    // gmail.png.
    const std::vector<std::tuple<SocialLinkType, const char*, const char*>> kinds = {
        {SocialLinkType::facebook, "FACEBOOK", "facebook.png"},
        {SocialLinkType::instagram, "INSTAGRAM", "instagram.png"},
        {SocialLinkType::telegram, "TELEGRAM", "telegram.png"},
        {SocialLinkType::twitter, "TWITTER", "twitter.png"},
        {SocialLinkType::phone, "PHONE", "phone.png"},
        {SocialLinkType::email, "EMAIL", "gmail.png"},
        {SocialLinkType::whatsapp, "WHATSAPP", "whatsapp.png"},
        {SocialLinkType::web, "WEB", "web.png"},
        {SocialLinkType::linkedin, "LINKEDIN", "linkedin.png"},
        {SocialLinkType::youtube, "YOUTUBE", "youtube.png"},
    };
    for (const auto& [type, name, icon] : kinds) {
        EXPECT_EQ(socialLinkTypeFromJson(QString::fromLatin1(name)), type) << name;
        EXPECT_EQ(socialLinkTypeToJson(type), QString::fromLatin1(name));
        EXPECT_EQ(socialLinkTypeIcon(type), QStringLiteral("assets/images/") + QString::fromLatin1(icon));
    }
    for (const char* other : {"Facebook", "", "SKYPE"}) {
        EXPECT_EQ(socialLinkTypeFromJson(QString::fromLatin1(other)), SocialLinkType::web) << other;
    }
}

TEST(SocialLinkModel, IsWrittenInTheStoredOrderWithTheKindsName)
{
    // "Facebook" differs in case from "FACEBOOK", so it reads as web and is written as "WEB"; the
    // text that came in is lost. The absent page_id is written as null.
    const SocialLinkModel link = SocialLinkModel::fromJson(
        {{"icon", nullptr}, {"type", "Facebook"}, {"url", "https://fb.example.com"}, {"position", 2}});
    EXPECT_EQ(link.type, SocialLinkType::web);
    EXPECT_EQ(tk::dumpJson(link.toJson()),
              R"({"page_id":null,"icon":null,"position":2,"url":"https://fb.example.com","type":"WEB"})");
    EXPECT_EQ(SocialLinkModel::fromJson(link.toJson()), link);
}

TEST(SocialLinkModel, TheTypeIsRequiredAndThePositionAnInteger)
{
    // The first url is a text of digits and is fine, so only the missing type fails. Position 1.0
    // is refused although its value is whole.
    const std::vector<std::pair<tk::Json, std::string>> cases = {
        {{{"url", "9876543210"}}, "type"},
        {{{"type", 1}}, "type"},
        {{{"type", "PHONE"}, {"position", "1"}}, "position"},
        {{{"type", "PHONE"}, {"position", 1.0}}, "position"},
        {{{"type", "PHONE"}, {"url", 9876543210}}, "url"},
    };
    for (const auto& [json, path] : cases) {
        EXPECT_EQ(ts::formatErrorPath([&] { return SocialLinkModel::fromJson(json); }), path) << json.dump();
    }
}

} // namespace
