#pragma once

#include "toolkit/json/json.h"
#include "tools/loopback-http/fake_reply.h"

#include <QString>

// The app's own server naming a linked institute's Realtime Database at
// `databaseUrl` (get/get_client_firebase_details), every other setting "x".
inline ts::FakeReply firebaseDetailsReply(const QString& databaseUrl)
{
    tk::Json data = tk::Json::object();
    for (const char* key : {"apiKey", "authDomain", "firebaseurl", "projectId", "storageBucket", "messagingSenderId",
                            "appId", "measurementId", "topicurl", "key"})
        data[key] = "x";
    data["databaseURL"] = databaseUrl;
    return ts::FakeReply::json({{"status", 200}, {"msg", ""}, {"message", ""}, {"data", data}});
}
