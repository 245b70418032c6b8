#pragma once

#include "app/api/header_list.h"

#include <qcoro/qcorotask.h>

// The app-wide modes and the review account. Review mode is test mode or
// guest mode; in it, requests of a signed-in user carry the review account's
// credentials, which are logged in once per process and kept in memory only.
class DefaultConfig final {
public:
    DefaultConfig() = delete;

    [[nodiscard]] static bool inReviewMode();

    // {"Authorization": review token, "User-ID": review user id}. Logs the
    // review account in while either is blank; any failure of that login
    // throws GeneralException "Some error occured" and keeps nothing.
    [[nodiscard]] static QCoro::Task<HeaderList> getReviewCreds();
};
