#pragma once

#include "app/models/configuration/remote_firebase_data.h"
#include "toolkit/json/json_fwd.h"

// The reply of the linked-institute database lookup. Its "status", "msg" and
// "message" must be there (an integer and two texts) but only "data" is kept.
struct FirebaseDetailsResponseModel {
    RemoteFirebaseData data;

    // Throws tk::FormatError when a member is missing or of another kind.
    [[nodiscard]] static FirebaseDetailsResponseModel fromJson(const tk::Json& json);

    bool operator==(const FirebaseDetailsResponseModel&) const = default;
};
