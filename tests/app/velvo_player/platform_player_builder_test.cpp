#include "app/velvo_player/platform_player_builder.h"

#include "tests/toolkit/engine/engine_printers.h"
#include "toolkit/engine/encodable_value.h"
#include "toolkit/engine/standard_message_codec.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

using tk::EncodableMap;
using tk::EncodableValue;

struct BuilderCase {
    const char* name;
    std::optional<QString> videoUrl;
    bool downloaded;
    std::optional<QString> title;
    std::optional<QString> watermark;
    std::optional<QString> referer;
    // Compared with its order: a map's order is part of its value.
    EncodableMap expected;
};

const BuilderCase kCases[] = {
    {"everything given",
     QStringLiteral("https://media.example/lesson.m3u8"),
     false,
     QStringLiteral("Lesson 1"),
     QStringLiteral("9876543210"),
     QStringLiteral("https://lindmar.example/"),
     {{"videoUrl", "https://media.example/lesson.m3u8"},
      {"isDownloaded", "0"},
      {"title", "Lesson 1"},
      {"watermark", "9876543210"},
      {"delay", "2.5"},
      {"referer", "https://lindmar.example/"}}},
    {"a downloaded file without a watermark",
     QStringLiteral("/home/student/Lindmar/lesson.mkv"),
     true,
     QStringLiteral("Lesson 2"),
     std::nullopt,
     QString(),
     {{"videoUrl", "/home/student/Lindmar/lesson.mkv"},
      {"isDownloaded", "1"},
      {"title", "Lesson 2"},
      {"delay", "2.5"},
      {"referer", ""}}},
    {"nothing given",
     std::nullopt,
     false,
     std::nullopt,
     std::nullopt,
     std::nullopt,
     {{"videoUrl", nullptr}, {"isDownloaded", "0"}, {"title", ""}, {"delay", "2.5"}, {"referer", nullptr}}},
    {"an empty watermark is still one",
     std::nullopt,
     false,
     std::nullopt,
     QString(),
     std::nullopt,
     {{"videoUrl", nullptr},
      {"isDownloaded", "0"},
      {"title", ""},
      {"watermark", ""},
      {"delay", "2.5"},
      {"referer", nullptr}}},
};

EncodableValue build(const BuilderCase& testCase)
{
    return PlatformPlayerBuilder::buildCreationParams(testCase.videoUrl, testCase.downloaded, testCase.title,
                                                      testCase.watermark, testCase.referer);
}

TEST(PlatformPlayerBuilder, BuildsTheCreationMapInOrder)
{
    for (const BuilderCase& testCase : kCases) {
        SCOPED_TRACE(testCase.name);
        EXPECT_EQ(build(testCase), EncodableValue(testCase.expected));
    }
}

TEST(PlatformPlayerBuilder, TheMapKeepsItsOrderThroughTheStandardCodec)
{
    const tk::StandardMessageCodec& codec = tk::StandardMessageCodec::instance();
    for (const BuilderCase& testCase : kCases) {
        SCOPED_TRACE(testCase.name);
        EXPECT_EQ(codec.decode(codec.encode(build(testCase))), EncodableValue(testCase.expected));
    }
}

} // namespace
