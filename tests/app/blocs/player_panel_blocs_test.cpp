#include "app/blocs/pdf_on_player/pdf_on_player_bloc.h"
#include "app/blocs/video_timestamp/video_timestamp_bloc.h"
#include "app/models/configuration/configuration_model.h"

#include "tests/app/api/api_fixture.h"
#include "tests/app/blocs/states_after.h"
#include "toolkit/json/json.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace {

using ts::FakeReply;
using TimestampStates = std::vector<VideoTimestampState>;

const QString kTimestampsPath = QStringLiteral("/api/get/get_video_timestamps");

class VideoTimestampBlocTest : public ApiTest {
protected:
    void TearDown() override
    {
        FlavorConfig::instance().remoteAppConfig.reset();
        ApiTest::TearDown();
    }

    static void configureChapters(std::optional<QString> videoTimestamp)
    {
        ConfigurationModel configuration;
        configuration.courseRemoteConfig.VIDEO_TIMESTAMP = std::move(videoTimestamp);
        FlavorConfig::instance().remoteAppConfig = configuration;
    }

    static FetchVideoTimestampEvent fetch(const char* itemType)
    {
        return {.itemId = QStringLiteral("101"), .videoId = QStringLiteral("6101"), .itemType = itemType};
    }
};

const tk::Json kChapters = {{"status", 200},
                            {"data",
                             {{{"from_time", "0"}, {"to_time", "754"}, {"title", "Roots"}},
                              {{"from_time", "3725"}, {"to_time", "4100"}, {"title", "The discriminant"}}}}};

TEST_F(VideoTimestampBlocTest, ChaptersAreAskedOnlyWhileTheSwitchIsOn)
{
    const struct {
        const char* name;
        std::optional<std::optional<QString>> videoTimestamp;
    } cases[] = {
        {"no configuration", std::nullopt},
        {"switch off", std::optional<QString>(QStringLiteral("0"))},
        {"switch missing", std::optional<QString>()},
        {"switch on as a word", std::optional<QString>(QStringLiteral("true"))},
    };
    server.on("GET", kTimestampsPath, FakeReply::json(kChapters));
    for (const auto& each : cases) {
        if (each.videoTimestamp)
            configureChapters(*each.videoTimestamp);
        else
            FlavorConfig::instance().remoteAppConfig.reset();
        VideoTimestampBloc bloc{NetworkHelper()};
        EXPECT_EQ(ts::statesAfter(bloc, {fetch("1")}, 1), TimestampStates{VideoTimestampDisabled{}}) << each.name;
    }
    EXPECT_EQ(server.requestCount(), 0);
}

TEST_F(VideoTimestampBlocTest, TheChaptersOfTheVideoComeInTheServersOrder)
{
    configureChapters(QStringLiteral("1"));
    server.on("GET", kTimestampsPath, FakeReply::json(kChapters));
    VideoTimestampBloc bloc{NetworkHelper()};
    const TimestampStates states = ts::statesAfter(bloc, {fetch("10")}, 1);
    ASSERT_EQ(states.size(), 1U);
    const auto* loaded = std::get_if<VideoTimestampLoaded>(&states.front());
    ASSERT_NE(loaded, nullptr);
    ASSERT_EQ(loaded->timestamps.size(), 2);
    EXPECT_EQ(loaded->timestamps[1].title, QStringLiteral("The discriminant"));
    EXPECT_EQ(loaded->timestamps[1].startSeconds(), 3725);
    const ts::RecordedRequest asked = server.requests().back();
    EXPECT_EQ(asked.queryValue(u"item_id"), QStringLiteral("101"));
    EXPECT_EQ(asked.queryValue(u"video_id"), QStringLiteral("6101"));
    EXPECT_EQ(asked.queryValue(u"item_type"), QStringLiteral("10"));
}

TEST_F(VideoTimestampBlocTest, AFailedOrUnreadableAnswerIsAnError)
{
    configureChapters(QStringLiteral("1"));
    const struct {
        const char* name;
        FakeReply reply;
    } cases[] = {
        {"server error", FakeReply::json({{"status", 500}, {"message", "down"}}, 500)},
        {"chapter without a title",
         FakeReply::json({{"status", 200}, {"data", {{{"from_time", "0"}, {"to_time", "9"}}}}})},
        {"no connection", FakeReply::drop()},
    };
    for (const auto& each : cases) {
        server.on("GET", kTimestampsPath, each.reply);
        VideoTimestampBloc bloc{NetworkHelper()};
        EXPECT_EQ(ts::statesAfter(bloc, {fetch("1")}, 1), TimestampStates{VideoTimestampError{}}) << each.name;
    }
}

TEST(VideoTimestampModel, AStartThatIsNotWholeSecondsSeeksByItsWholePart)
{
    const struct {
        const char* fromTime;
        bool whole;
        qint64 seconds;
    } cases[] = {{"3725", true, 3725}, {"12.7", false, 12}, {"soon", false, 0}, {"", false, 0}, {"-4", false, 0}};
    for (const auto& each : cases) {
        const VideoTimestampModel chapter{.fromTime = QString::fromLatin1(each.fromTime)};
        EXPECT_EQ(chapter.startsOnWholeSeconds(), each.whole) << each.fromTime;
        EXPECT_EQ(chapter.startSeconds(), each.seconds) << each.fromTime;
    }
}

TEST(PdfOnPlayerBloc, EveryEventIsANewStateEvenForTheSameLink)
{
    PdfOnPlayerBloc bloc;
    const std::vector<PdfOnPlayerState> states = ts::statesAfter(
        bloc,
        {OpenPdfEvent{.pdfLink = QStringLiteral("first")}, OpenPdfEvent{.pdfLink = QStringLiteral("second")},
         OpenPdfEvent{.pdfLink = QStringLiteral("second")}, ClosePdfEvent{}, ClosePdfEvent{}},
        5);
    ASSERT_EQ(states.size(), 5U);
    const QStringList links = {std::get<OpenPdfState>(states[0]).pdfLink, std::get<OpenPdfState>(states[1]).pdfLink,
                               std::get<OpenPdfState>(states[2]).pdfLink};
    EXPECT_EQ(links, (QStringList{QStringLiteral("first"), QStringLiteral("second"), QStringLiteral("second")}));
    EXPECT_TRUE(std::holds_alternative<PdfClosed>(states[3]));
    EXPECT_TRUE(std::holds_alternative<PdfClosed>(states[4]));
    EXPECT_FALSE(states[1] == states[2]) << "compared by identity";
    EXPECT_TRUE(states[1] == PdfOnPlayerState(states[1])) << "a copy is the same state";
}

} // namespace
