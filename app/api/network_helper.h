#pragma once

#include "toolkit/json/json.h"

#include <qcoro/qcorotask.h>

struct RemoteFirebaseData;
struct SignInData;
struct UserProfile;

// One coroutine per call of the platform's API. Each sends its request
// through the shared MainNetworkClient, accepts only status 200 and turns the
// reply into the caller's record. Failures: FetchDataException for a
// transport error, BadRequestException for any other status (its text the
// reason phrase unless the method says otherwise), tk::FormatError for a 200
// reply of another shape. Holds no state: make one wherever needed.
//
// Parameter maps are JSON objects; their members go out in the caller's
// order.
class NetworkHelper final {
public:
    // Account.

    // The review account's login, sent without review headers so it never
    // asks for itself. Another status: CustomException with an empty text.
    [[nodiscard]] QCoro::Task<SignInData> reviewUserLogin(tk::Json body) const;

    // Course catalogue.

    // "userid": the signed-in user's full profile, from the first element of
    // the reply's "data" list.
    [[nodiscard]] QCoro::Task<UserProfile> getUserProfile(tk::Json queries) const;

    // Configuration and settings.

    // "client_api_url", "linked_course_id": the linked institute's Firebase
    // settings, asked of the app's own root.
    [[nodiscard]] QCoro::Task<RemoteFirebaseData> getClientFirebaseDetails(tk::Json queries) const;
};
