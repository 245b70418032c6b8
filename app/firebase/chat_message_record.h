#pragma once

#include "platform/firebase/database/database_reference.h"

#include "toolkit/json/json_fwd.h"

#include <QString>

struct SignInData;

// The signed-in student's record, or std::runtime_error "Nobody is signed
// in".
[[nodiscard]] SignInData signedInChatUser();

// Where a message of the student goes: the room's messages (group chat) or
// the student's help chat.
[[nodiscard]] firebase::DatabaseReference chatTarget(const firebase::DatabaseReference& root, const SignInData& user,
                                                     bool isFolderCourse, bool isGroupChat, const QString& roomId);

// The keys every message of the student has: no text yet, the read flag in
// the help chat only, the time, the student's flag, id and user name.
[[nodiscard]] tk::Json studentChatMessage(const SignInData& user, qint64 postedAt, bool isGroupChat);
