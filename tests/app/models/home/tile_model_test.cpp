#include "app/models/home/tile_model.h"

#include "app/models/configuration/filter_key_remote_config.h"
#include "tests/app/models/format_error_path.h"
#include "tests/support/qt_printers.h"
#include "toolkit/json/json.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace {

constexpr tk::Color kBlue(0xFF1E88E5);
constexpr tk::Color kRed(0xFFFF0000);
constexpr tk::Color kWhite(0xFFFFFFFF);

TileModel tileFrom(const char* json)
{
    return TileModel::fromJson(tk::parseJson(QString::fromUtf8(json)));
}

TEST(TileType, KindsAreFoundByTheirFirstExactWireText)
{
    EXPECT_EQ(tileTypeForWireText(u"SHORTS"), TileType::shorts);
    EXPECT_EQ(tileTypeForWireText(u""), TileType::stockTracker);
    EXPECT_EQ(tileTypeForWireText(u"FREE_COURSES"), TileType::freeClass);
    EXPECT_EQ(tileTypeForWireText(u"free_courses"), std::nullopt);
    EXPECT_EQ(wireText(TileType::videoShorts), QStringLiteral("SHORTS"));
    EXPECT_EQ(wireText(TileType::mainPrimary), QString());
    EXPECT_EQ(toString(TileType::newBlog), QStringLiteral("TileType.newBlog"));
    EXPECT_EQ(static_cast<int>(TileType::newBlog), 83);
}

TEST(TileModel, AKindAndTitleAloneGiveAPlainTile)
{
    const TileModel tile = tileFrom(R"({"type":"FREE_COURSES","title":"Free"})");
    EXPECT_EQ(tile, (TileModel{.title = QStringLiteral("Free"), .type = TileType::freeClass}));

    const std::vector<std::pair<const char*, TileType>> kinds = {
        {R"({"type":"freeClass"})", TileType::mainPrimary},
        {R"({"type":null})", TileType::mainPrimary},
        {R"({})", TileType::mainPrimary},
        {R"({"type":""})", TileType::stockTracker},
        {R"({"type":"SHORTS"})", TileType::shorts},
    };
    for (const auto& [json, type] : kinds) {
        EXPECT_EQ(tileFrom(json).type, type) << json;
    }
    EXPECT_EQ(tileFrom("{}").title, QString());
}

TEST(TileModel, ColoursAreIntegersOrHexTextsAndAnythingElseIsNone)
{
    const std::vector<std::pair<tk::Json, std::optional<tk::Color>>> cases = {
        {4280191205, kBlue},         {"#1E88E5", kBlue},
        {"1E88E5", kBlue},           {"FF1E88E5", kBlue},
        {"#FF1E88E5", kBlue},        {"#1E#88E5", kBlue},
        {"0x1E88E5", std::nullopt},  {"#FFF", std::nullopt},
        {"FF1E88E5A", std::nullopt}, {"GG1E88E5", std::nullopt},
        {"", std::nullopt},          {1.5, std::nullopt},
        {true, std::nullopt},        {tk::Json::array(), std::nullopt},
    };
    for (const auto& [value, color] : cases) {
        const TileModel tile = TileModel::fromJson({{"background_color", value}, {"text_color", value}});
        EXPECT_EQ(tile.backgroundColor, color) << value.dump();
        EXPECT_EQ(tile.textColor, color) << value.dump();
    }
}

TEST(TileModel, AStartAndEndPairWinsOverTheGradientList)
{
    const struct {
        const char* json;
        std::optional<QList<tk::Color>> gradients;
        bool isGradient;
    } cases[] = {
        {R"({"gradient_start_color":"FF0000","gradient_end_color":"teal"})", QList{kRed, kWhite}, true},
        {R"({"gradient_start_color":"FF0000","gradient_end_color":"teal","is_gradient":false})", QList{kRed, kWhite},
         false},
        {R"({"gradient_start_color":"","gradient_end_color":"FF0000","gradients":[1]})", std::nullopt, false},
        {R"({"gradient_start_color":"FF0000","gradients":[4294901760,4280191205]})", QList{kRed, kBlue}, true},
        {R"({"gradients":[]})", QList<tk::Color>(), false},
        {R"({"gradients":null,"is_gradient":true})", std::nullopt, true},
    };
    for (const auto& [json, gradients, isGradient] : cases) {
        const TileModel tile = tileFrom(json);
        EXPECT_EQ(tile.gradients, gradients) << json;
        EXPECT_EQ(tile.isGradient, isGradient) << json;
    }
}

TEST(TileModel, SizesAreNumbersOrDecimalTexts)
{
    const TileModel tile =
        tileFrom(R"({"font_size":"14","stroke_radius":2,"gradient_angle":"","background_radius":[]})");
    EXPECT_EQ(tile.fontSize, 14.0);
    EXPECT_EQ(tile.strokeRadius, 2.0);
    EXPECT_EQ(tile.gradientAngle, std::nullopt);
    EXPECT_EQ(tile.backgroundRadius, std::nullopt);
}

TEST(TileModel, ReadsTheIconFromImageOnlyWithoutAnIconPath)
{
    EXPECT_EQ(tileFrom(R"({"image":"b.png"})").iconPath, QStringLiteral("b.png"));
    EXPECT_EQ(tileFrom(R"({"icon_path":"a.png","image":"b.png"})").iconPath, QStringLiteral("a.png"));
}

TEST(TileModel, AMemberOfTheWrongKindFailsTheTile)
{
    const std::vector<std::pair<const char*, const char*>> cases = {
        {R"({"type":1})", "type"},
        {R"({"title":5})", "title"},
        {R"({"image":false})", "image"},
        {R"({"is_gradient":"true"})", "is_gradient"},
        {R"({"position":1.0})", "position"},
        {R"({"gradients":"FF0000"})", "gradients"},
        {R"({"gradients":[1,"2"]})", "gradients[1]"},
        {R"({"gradient_start_color":1,"gradient_end_color":"FF0000"})", "gradient_start_color"},
        {R"({"font_size":"big"})", "font_size"},
        {R"({"folder_id":7})", "folder_id"},
    };
    for (const auto& [json, path] : cases) {
        EXPECT_EQ(ts::formatErrorPath([&] { return tileFrom(json); }), path) << json;
    }
}

TEST(TileModel, WritesTheEighteenKeysWithColoursAsArgbIntegers)
{
    const TileModel tile = TileModel::fromRemote(
        tk::parseJson(QStringLiteral(R"({"title":"Notes","type":"NOTES","background_color":"#1E88E5",)"
                                     R"("position":3,"gradients":[4294901760],"image":"n.png","font_size":"12.5"})")),
        nullptr);
    EXPECT_EQ(tk::dumpJson(tile.toJson()),
              QByteArrayLiteral(R"({"title":"Notes","type":"NOTES","is_gradient":true,"background_color":4280191205,)"
                                R"("position":3,"gradients":[4294901760],"icon_path":"n.png","background_radius":null,)"
                                R"("gradient_angle":null,"image_color":null,"stroke_color":null,"stroke_radius":null,)"
                                R"("font_size":12.5,"text_color":null,"link":null,"exam_id":null,"folder_id":null,)"
                                R"("remote":true})"));
    TileModel builtIn = tile;
    builtIn.remote = false;
    EXPECT_EQ(TileModel::fromJson(tile.toJson()), builtIn);
}

TEST(TileModel, ARemoteFilterTileTakesTheIdsItLacksFromTheFilterKeys)
{
    const FilterKeyRemoteConfig filterKeys =
        FilterKeyRemoteConfig::fromJson({{"FOLDER_COURSES_FILTER_TWO_KEY", "exam2"},
                                         {"FOLDER_COURSES_FILTER_FOLDER_TWO_KEY", "folder2"},
                                         {"PAID_COURSES_FILTER_TWO_KEY", "paid2"}});
    const struct {
        tk::Json tile;
        std::optional<QString> examId;
        std::optional<QString> folderId;
    } cases[] = {
        {{{"type", "FOLDER_COURSES_FILTER_TWO"}}, QStringLiteral("exam2"), QStringLiteral("folder2")},
        {{{"type", "FOLDER_COURSES_FILTER_TWO"}, {"exam_id", ""}}, QString(), QStringLiteral("folder2")},
        {{{"type", "PAID_COURSES_FILTER_SIX"}}, QStringLiteral("paid2"), std::nullopt},
        {{{"type", "FOLDER_COURSES_FILTER_THREE"}}, std::nullopt, std::nullopt},
        {{{"type", "NOTES"}}, std::nullopt, std::nullopt},
    };
    for (const auto& [json, examId, folderId] : cases) {
        SCOPED_TRACE(json.dump());
        const TileModel tile = TileModel::fromRemote(json, &filterKeys);
        EXPECT_TRUE(tile.remote);
        EXPECT_EQ(tile.examId, examId);
        EXPECT_EQ(tile.folderId, folderId);
    }
    const TileModel withoutConfiguration = TileModel::fromRemote({{"type", "FOLDER_COURSES_FILTER_TWO"}}, nullptr);
    EXPECT_EQ(withoutConfiguration.examId, std::nullopt);
    EXPECT_FALSE(TileModel::fromJson({{"type", "FOLDER_COURSES_FILTER_TWO"}}).remote);
}

} // namespace
