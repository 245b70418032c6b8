/*
 * Reads chat messages from database maps, makes the local admin message and gives messages a text
 * form, equality and a hash. A map without a post time yields no message instead of an error.
 * Equality and the hash draw on the same members and must be changed together, or equal messages
 * would get different hashes and hashed containers would fail to find them.
 */
#include "app/models/live/chat_data.h"

#include "app/config/flavor_config.h"
#include "toolkit/json/strict_reader.h"
#include "toolkit/text/dart_text.h"
#include "toolkit/time/clock.h"

#include <QHash>

#include <tuple>

namespace {

// The members equality and the hash compare by value, in declared order;
// the topics take part by identity (chatDataTopics).
auto chatDataMembers(const ChatData& message)
{
    // std::tie holds references, so the result must not outlive `message`. videoId, courseId,
    // ytFlag and folderWiseCourse are left out: messages that differ only in these are equal.
    return std::tie(message.userId, message.userName, message.userComment, message.userPhone, message.userFlag,
                    message.userEmail, message.readStatus, message.image, message.userTime, message.type, message.url,
                    message.postedAt, message.pollId, message.pollStatus, message.question);
}

// Gives the address of the topic list, or null without topics. Two lists with the same texts at
// different addresses therefore count as different, while two messages without topics match.
const QStringList* chatDataTopics(const ChatData& message)
{
    return message.topics ? &message.topics->get() : nullptr;
}

template<typename T>
QString chatDataText(const std::optional<T>& value)
{
    return value ? tk::dartText(*value) : tk::dartText(nullptr);
}

// Preferred to the template for topics, since a non-template wins an equal match. The topics a and
// b give "[a, b]", an empty list "[]".
QString chatDataText(const std::optional<tk::Identity<QStringList>>& topics)
{
    return topics ? u'[' + topics->get().join(QStringLiteral(", ")) + u']' : tk::dartText(nullptr);
}

// An absent text hashes as nullptr with the running seed, so the chain of seeds goes on through
// absent members too.
std::size_t chatDataHash(const std::optional<QString>& value, std::size_t seed)
{
    return value ? qHash(*value, seed) : qHash(nullptr, seed);
}

// Takes the list by value and moves it on, and keeps an absent list apart from an empty one.
std::optional<tk::Identity<QStringList>> chatDataTopicsOf(std::optional<QStringList> topics)
{
    if (!topics)
        return std::nullopt;
    return tk::Identity<QStringList>(std::move(*topics));
}

} // namespace

std::optional<ChatData> ChatData::fromRTDB(const tk::Json& map)
{
    const tk::StrictReader read(map);
    // Tested first because postedAt is read as a required integer below: absent, it gives no
    // message, but present with another kind it throws.
    if (!read.has("postedAt"))
        return std::nullopt;
    // Designated initializers must follow the declared order of the members, and they are
    // evaluated in that order.
    return ChatData{.userId = read.optText("userId"),
                    .userName = read.optText("userName"),
                    .userComment = read.optText("userComment"),
                    .userPhone = read.optText("userPhone"),
                    .userFlag = read.optText("userFlag"),
                    .userEmail = read.optText("userEmail"),
                    .readStatus = read.optText("readStatus"),
                    .image = read.optText("image"),
                    .userTime = read.optText("userTime"),
                    .type = read.optText("type"),
                    .url = read.optText("url"),
                    .postedAt = read.integer("postedAt"),
                    .topics = chatDataTopicsOf(read.optStrings("topics")),
                    .videoId = read.optText("video_id"),
                    .courseId = read.optText("course_id"),
                    .ytFlag = read.optBoolean("yt_flag"),
                    .folderWiseCourse = read.optBoolean("folder_wise_course"),
                    .pollId = read.optText("pollId"),
                    .pollStatus = read.optText("pollStatus"),
                    .question = read.optText("question")};
}

// Members not named stay unset, so there are no topics and two admin messages compare by value
// alone; made in different milliseconds, they are unequal.
ChatData ChatData::adminMessage()
{
    return ChatData{.userId = QStringLiteral("-1"),
                    .userName = QStringLiteral("Admin"),
                    .userComment = FlavorConfig::instance().customHelpChatMessage,
                    .readStatus = QStringLiteral("0"),
                    .postedAt = tk::now().toMSecsSinceEpoch()};
}

// The labels are the member names, not the database keys: video_id prints as videoId. Members that
// equality ignores are printed too, so equal messages can have different texts.
QString ChatData::toString() const
{
    return QStringLiteral("ChatData(userId: ") + chatDataText(userId) + QStringLiteral(", userName: ") +
           chatDataText(userName) + QStringLiteral(", userComment: ") + chatDataText(userComment) +
           QStringLiteral(", userPhone: ") + chatDataText(userPhone) + QStringLiteral(", userFlag: ") +
           chatDataText(userFlag) + QStringLiteral(", userEmail: ") + chatDataText(userEmail) +
           QStringLiteral(", readStatus: ") + chatDataText(readStatus) + QStringLiteral(", image: ") +
           chatDataText(image) + QStringLiteral(", userTime: ") + chatDataText(userTime) + QStringLiteral(", type: ") +
           chatDataText(type) + QStringLiteral(", url: ") + chatDataText(url) + QStringLiteral(", postedAt: ") +
           tk::dartText(postedAt) + QStringLiteral(", topics: ") + chatDataText(topics) +
           QStringLiteral(", videoId: ") + chatDataText(videoId) + QStringLiteral(", courseId: ") +
           chatDataText(courseId) + QStringLiteral(", ytFlag: ") + chatDataText(ytFlag) +
           QStringLiteral(", folderWiseCourse: ") + chatDataText(folderWiseCourse) + QStringLiteral(", pollId: ") +
           chatDataText(pollId) + QStringLiteral(", pollStatus: ") + chatDataText(pollStatus) +
           QStringLiteral(", question: ") + chatDataText(question) + u')';
}

bool operator==(const ChatData& first, const ChatData& second)
{
    return chatDataMembers(first) == chatDataMembers(second) && chatDataTopics(first) == chatDataTopics(second);
}

// Each result is the seed of the next step, so the position of a text counts as well as its
// content.
std::size_t qHash(const ChatData& message, std::size_t seed) noexcept
{
    for (const std::optional<QString>* text :
         {&message.userId, &message.userName, &message.userComment, &message.userPhone, &message.userFlag,
          &message.userEmail, &message.readStatus, &message.image, &message.userTime, &message.type, &message.url})
        seed = chatDataHash(*text, seed);
    // The cast makes the address itself the hashed number, matching the comparison of topics by
    // address; without topics it is 0.
    seed = qHashMulti(seed, message.postedAt, quintptr(chatDataTopics(message)));
    for (const std::optional<QString>* text : {&message.pollId, &message.pollStatus, &message.question})
        seed = chatDataHash(*text, seed);
    return seed;
}
