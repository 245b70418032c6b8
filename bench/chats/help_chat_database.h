#pragma once

#include "app/firebase/firebase_helper.h"
#include "platform/firebase/database/firebase_database.h"
#include "toolkit/json/json.h"

#include <QString>

#include <memory>
#include <random>
#include <string>

// The help chats' benchmarks' in-memory database: one student's help chat of
// kHelpChatMessages messages, a second apart with some jitter.
namespace help_chat_bench {

inline constexpr int kHelpChatMessages = 5'000;
inline const QString kChatsPath = QStringLiteral("helpChats/58213/chats");

inline firebase::FirebaseDatabase& database()
{
    static const std::unique_ptr<firebase::FirebaseDatabase> instance = [] {
        auto made = firebase::FirebaseDatabase::inMemory();
        std::mt19937 random(20261215);
        std::uniform_int_distribution<qint64> jitter(0, 999);
        tk::Json chats = tk::Json::object();
        for (int i = 0; i < kHelpChatMessages; ++i) {
            const qint64 postedAt = 1'781'500'000'000 + qint64(i) * 1000 + jitter(random);
            chats[made->reference(QString()).push().key().toStdString()] = {
                {"userComment", "Hello, I have a doubt about question " + std::to_string(i)},
                {"readStatus", "0"},
                {"postedAt", postedAt},
                {"userFlag", "0"},
                {"userId", "58213"},
                {"userName", "aarav.sharma"},
                {"userTime", FirebaseHelper::chatTime(postedAt).toStdString()}};
        }
        QCoro::waitFor(made->reference(kChatsPath).set(std::move(chats)));
        return made;
    }();
    return *instance;
}

// The help chat's newest page, as FirebaseHelper::chatQuery asks for it.
inline firebase::Query newestPage()
{
    return database().reference(kChatsPath).orderByChild(QStringLiteral("postedAt")).limitToLast(100);
}

} // namespace help_chat_bench
