/*
 * Supplies the shared parts of sending a chat message: who sends it, which database node receives
 * it and the fields it starts with. The same group chat flag should go to chatTarget and
 * studentChatMessage, since it decides both the location and whether a read flag is present.
 */
#include "app/firebase/chat_message_record.h"

#include "app/firebase/firebase_helper.h"
#include "app/models/accounts/sign_in_data.h"
#include "app/storage/local_repo.h"
#include "toolkit/json/json.h"

#include <stdexcept>

SignInData signedInChatUser()
{
    std::optional<SignInData> user = LocalRepo().getUserData();
    if (!user)
        throw std::runtime_error("Nobody is signed in");
    return std::move(*user);
}

firebase::DatabaseReference chatTarget(const firebase::DatabaseReference& root, const SignInData& user,
                                       bool isFolderCourse, bool isGroupChat, const QString& roomId)
{
    if (isGroupChat)
        return FirebaseHelper::childOf(
            root.child(isFolderCourse ? QStringLiteral("folderCourseRoomChat") : QStringLiteral("data/CourseRoomChat")),
            roomId);
    // The room id is ignored here; childOf throws if the user id is not a valid key.
    return FirebaseHelper::childOf(root.child(QStringLiteral("helpChats")), user.userid).child(QStringLiteral("chats"));
}

tk::Json studentChatMessage(const SignInData& user, qint64 postedAt, bool isGroupChat)
{
    tk::Json message = tk::Json::object();
    message["userComment"] = nullptr;
    if (!isGroupChat)
        message["readStatus"] = "0";
    message["postedAt"] = postedAt;
    message["userFlag"] = "0";
    message["userId"] = user.userid;
    message["userName"] = user.username;
    // Derived from the same postedAt as the sort key, so the shown time and the order agree.
    message["userTime"] = FirebaseHelper::chatTime(postedAt);
    return message;
}
