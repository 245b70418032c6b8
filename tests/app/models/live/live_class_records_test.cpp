#include "app/models/live/chat_data.h"
#include "app/models/live/course_live_data.h"
#include "app/models/live/live_video_player_model.h"

#include "tests/app/models/format_error_path.h"
#include "tests/support/qt_printers.h"
#include "toolkit/json/json.h"

#include <QHash>

#include <gtest/gtest.h>

namespace {

TEST(ChatData, MessagesOfEveryKindReadAndMalformedOnesFail)
{
    const tk::Json live = {
        {"postedAt", 1700000000000},  {"userId", "-1"},        {"userComment", "Join now"},
        {"readStatus", "2"},          {"type", "LIVE_VIDEO"},  {"image", "https://cdn.example.com/t.png"},
        {"video_id", "8101"},         {"course_id", "9201"},   {"yt_flag", false},
        {"folder_wise_course", true}, {"topics", {"app-ssc"}}, {"unknown", 3}};
    const std::optional<ChatData> message = ChatData::fromRTDB(live);
    ASSERT_TRUE(message);
    EXPECT_EQ(message->type, QStringLiteral("LIVE_VIDEO"));
    EXPECT_EQ(message->videoId, QStringLiteral("8101"));
    EXPECT_EQ(message->folderWiseCourse, true);
    ASSERT_TRUE(message->topics);
    EXPECT_EQ(message->topics->get(), QStringList{QStringLiteral("app-ssc")});

    const std::optional<ChatData> epoch = ChatData::fromRTDB({{"postedAt", 0}});
    ASSERT_TRUE(epoch) << "a message dated at the epoch";
    EXPECT_EQ(*epoch, ChatData{});
    EXPECT_FALSE(epoch->userComment);
    EXPECT_EQ(ChatData::fromRTDB({{"userComment", "no time"}}), std::nullopt);
    EXPECT_EQ(ChatData::fromRTDB({{"postedAt", nullptr}}), std::nullopt);

    const struct {
        const char* key;
        tk::Json value;
    } malformed[] = {{"postedAt", "1700000000000"}, {"userComment", 5}, {"yt_flag", "1"}, {"topics", "app-ssc"}};
    for (const auto& [key, value] : malformed) {
        SCOPED_TRACE(key);
        tk::Json map = {{"postedAt", 1}};
        map[key] = value;
        EXPECT_EQ(ts::formatErrorPath([&map] { return ChatData::fromRTDB(map); }), key);
    }
}

TEST(ChatData, EqualityLeavesOutTheLiveClassKeysAndComparesTopicsByIdentity)
{
    const ChatData message{.userId = QStringLiteral("41"), .userComment = QStringLiteral("Hi"), .postedAt = 5};
    ChatData otherClass = message;
    otherClass.videoId = QStringLiteral("8101");
    otherClass.courseId = QStringLiteral("9201");
    otherClass.ytFlag = true;
    otherClass.folderWiseCourse = false;
    EXPECT_EQ(otherClass, message);
    EXPECT_EQ(qHash(otherClass), qHash(message));

    const auto differs = [&message](void (*change)(ChatData&)) {
        ChatData changed = message;
        change(changed);
        return changed != message;
    };
    EXPECT_TRUE(differs([](ChatData& m) { m.userName = QStringLiteral("asha"); }));
    EXPECT_TRUE(differs([](ChatData& m) { m.userComment.reset(); }));
    EXPECT_TRUE(differs([](ChatData& m) { m.type = QStringLiteral("pdf"); }));
    EXPECT_TRUE(differs([](ChatData& m) { m.postedAt = 6; }));
    EXPECT_TRUE(differs([](ChatData& m) { m.question = QStringLiteral("Q?"); }));
    EXPECT_TRUE(differs([](ChatData& m) { m.topics = tk::Identity(QStringList()); }));

    const tk::Json broadcast = {{"postedAt", 5}, {"topics", {"app-ssc"}}};
    const ChatData first = *ChatData::fromRTDB(broadcast);
    const ChatData copy = first;
    EXPECT_EQ(copy, first) << "a copy shares the list";
    EXPECT_EQ(qHash(copy), qHash(first));
    EXPECT_NE(*ChatData::fromRTDB(broadcast), first) << "equal lists, but not the same one";
}

tk::Json fullLiveClass()
{
    tk::Json live = tk::Json::object();
    for (const char* key : {"id",
                            "Title",
                            "material_type",
                            "file_link",
                            "meeting_id",
                            "meeting_password",
                            "thumbnail",
                            "course_id",
                            "live_type",
                            "live_status",
                            "exam",
                            "subject",
                            "topic",
                            "concept",
                            "section",
                            "pdf_link",
                            "pdf_link2",
                            "date_and_time",
                            "strtotime",
                            "download_link",
                            "download_link2",
                            "chat_status",
                            "video_id",
                            "ytFlag",
                            "app_status",
                            "recording_schedule",
                            "recording_hls",
                            "media_id",
                            "free_flag",
                            "open_outside_flag",
                            "is_premiere",
                            "filter",
                            "filter_name",
                            "special_course",
                            "quiz_title_id",
                            "live_quiz_id",
                            "save_flag",
                            "sortingparam",
                            "live_rewind_enable",
                            "embed_url",
                            "cookie_key",
                            "cookie_value",
                            "video_player_token",
                            "video_player_url",
                            "is_purchased",
                            "pdf_summary_link",
                            "pdf2_summary_link"})
        live[key] = std::string(key) + "-value";
    live["livestream_links"] = {{{"quality", "720p"}, {"path", "cA==:aXY="}}};
    live["low_latency_enabled"] = true;
    live["download_links"] = {"d1"};
    live["links"] = tk::Json::array();
    live["encrypted_links"] = {{{"k", 1}}};
    live["folder_wise_course"] = "1";
    live["strtotime"] = 1700000000;
    return live;
}

TEST(CourseLiveData, EveryKeyGoesBackAsItCameAndChatAnnouncementsMakeAClass)
{
    const tk::Json live = fullLiveClass();
    tk::Json written = CourseLiveData::fromJson(live).toJson();
    EXPECT_EQ(written.size(), live.size());
    for (const auto& [key, value] : live.items()) {
        SCOPED_TRACE(key);
        EXPECT_EQ(written.value(key, tk::Json()), value);
    }
    tk::Json missing = live;
    missing.erase("encrypted_links");
    EXPECT_EQ(ts::formatErrorPath([&missing] { return CourseLiveData::fromJson(missing); }), "encrypted_links");

    const ChatData announcement = *ChatData::fromRTDB({{"postedAt", 1},
                                                       {"type", "live_video"},
                                                       {"video_id", "8101"},
                                                       {"image", "https://cdn.example.com/t.png"},
                                                       {"course_id", "9201"},
                                                       {"readStatus", "1"},
                                                       {"yt_flag", false},
                                                       {"folder_wise_course", true}});
    const CourseLiveData fromChat = CourseLiveData::fromChat(announcement);
    EXPECT_EQ(fromChat.id, "8101");
    EXPECT_EQ(fromChat.videoId, "8101");
    EXPECT_EQ(fromChat.thumbnail, "https://cdn.example.com/t.png");
    EXPECT_EQ(fromChat.courseId, "9201");
    EXPECT_EQ(fromChat.chatStatus, "1");
    EXPECT_EQ(fromChat.ytFlag, false);
    EXPECT_EQ(fromChat.folderWiseCourse, true);
    EXPECT_TRUE(fromChat.livestreamLinks.isEmpty());
    EXPECT_TRUE(fromChat.encryptedLinks.isEmpty());
    EXPECT_FALSE(fromChat.lowLatencyEnabled);
    for (const tk::Json* flag :
         {&fromChat.isPremiere, &fromChat.saveFlag, &fromChat.liveRewindEnable, &fromChat.isPurchased})
        EXPECT_EQ(*flag, false) << "a boolean, whose text is \"false\", never \"1\"";
    EXPECT_TRUE(fromChat.freeFlag.is_null());
    EXPECT_TRUE(fromChat.title.is_null());
    EXPECT_FALSE(fromChat.cookieKey);
    // Written and read back as any class.
    EXPECT_EQ(CourseLiveData::fromJson(fromChat.toJson()), fromChat);
}

TEST(LiveVideoPlayerModel, CopiesKeepEveryFieldAndTheLogTextHidesTheCredentials)
{
    const LiveVideoPlayerModel model{.id = QStringLiteral("8101"),
                                     .url = QStringLiteral("https://live.example.com/a.m3u8"),
                                     .recordingSchedule = QStringLiteral("class_7731"),
                                     .hostedPlayerUrl = QStringLiteral("https://player.example.com/"),
                                     .hostedPlayerToken = QStringLiteral("tok-secret"),
                                     .hostedCookieValue = QStringLiteral("cookie-secret"),
                                     .hostedCookieKey = QStringLiteral("session"),
                                     .enablePreview = true};
    const LiveVideoPlayerModel copy = model.copyWith(QStringLiteral("https://live.example.com/b.m3u8"));
    EXPECT_EQ(copy.url, QStringLiteral("https://live.example.com/b.m3u8"));
    LiveVideoPlayerModel sameUrl = copy;
    sameUrl.url = model.url;
    EXPECT_EQ(sameUrl, model) << "only the URL changes";

    const QString text = model.toString();
    EXPECT_TRUE(text.startsWith(QStringLiteral("LiveVideoPlayerModel{id: 8101, courseId: null, ")))
        << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("recordingSchedule: class_7731"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("hostedPlayerToken: <set>, hostedCookieValue: <set>, "
                                             "hostedCookieKey: session, enablePreview: true}")))
        << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("secret"))) << text.toStdString();
}

} // namespace
