#include "app/models/home/nav_drawer_model.h"

#include "tests/app/models/format_error_path.h"
#include "tests/support/qt_printers.h"
#include "toolkit/json/json.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

tk::Json itemJson(const tk::Json& type)
{
    return {{"position", 2}, {"title", "Tests"}, {"type", type}, {"url", " https://example.com/terms "}};
}

TEST(NavDrawerModel, ReadsTheKindByItsExactWireNameAndWritesTheFourKeysBack)
{
    const struct {
        const char* wire;
        NavDrawerItemType type;
        const char* written;
    } cases[] = {
        {"LIVE_TEST", NavDrawerItemType::liveTest, "LIVE_TEST"},
        {"CLEAR_CACHE", NavDrawerItemType::clearChache, "CLEAR_CACHE"},
        {"LOGOUT", NavDrawerItemType::logout, "LOGOUT"},
        {"home", NavDrawerItemType::none, "NONE"},
        {"", NavDrawerItemType::none, "NONE"},
    };
    for (const auto& [wire, type, written] : cases) {
        SCOPED_TRACE(wire);
        const NavDrawerModel item = NavDrawerModel::fromJson(itemJson(wire));
        EXPECT_EQ(item.type, type);
        EXPECT_EQ(item.url, QStringLiteral(" https://example.com/terms "));
        EXPECT_EQ(tk::dumpJson(item.toJson()), tk::dumpJson(itemJson(written)));
    }
    EXPECT_EQ(toString(NavDrawerItemType::clearChache), QStringLiteral("NavDrawerItemType.clearChache"));
}

TEST(NavDrawerModel, FailsUnlessThePositionIsAnIntegerAndTheRestTexts)
{
    const std::vector<std::pair<const char*, tk::Json>> cases = {
        {"position", "1"}, {"position", 1.0}, {"title", nullptr}, {"type", 3}, {"url", tk::Json::array()}};
    for (const auto& [key, value] : cases) {
        tk::Json answer = itemJson("HOME");
        answer[key] = value;
        EXPECT_EQ(ts::formatErrorPath([&] { return NavDrawerModel::fromJson(answer); }), key) << answer.dump();
    }
}

} // namespace
