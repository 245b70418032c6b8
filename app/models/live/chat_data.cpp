#include "app/models/live/chat_data.h"

#include "toolkit/json/strict_reader.h"

std::optional<ChatData> ChatData::fromRTDB(const tk::Json& map)
{
    const tk::StrictReader read(map);
    if (!read.has("postedAt"))
        return std::nullopt;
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
                    .topics = read.optStrings("topics"),
                    .videoId = read.optText("video_id"),
                    .courseId = read.optText("course_id"),
                    .ytFlag = read.optBoolean("yt_flag"),
                    .folderWiseCourse = read.optBoolean("folder_wise_course"),
                    .pollId = read.optText("pollId"),
                    .pollStatus = read.optText("pollStatus"),
                    .question = read.optText("question")};
}
