#include "app/models/configuration/remote_firebase_data.h"

#include "toolkit/json/strict_reader.h"

#include <array>

RemoteFirebaseData RemoteFirebaseData::fromJson(const tk::Json& json)
{
    const tk::StrictReader read(json);
    // Each member is required even though most are not used: a reply that
    // lacks one is not the settings document.
    for (const char* member : {"apiKey", "authDomain", "firebaseurl", "projectId", "storageBucket", "messagingSenderId",
                               "appId", "measurementId", "topicurl"})
        (void)read.text(member);
    return {.databaseURL = read.text("databaseURL"), .key = read.text("key")};
}
