#pragma once

#include "app/api/custom_response_model.h"

#include <QString>

#include <qcoro/qcorotask.h>

#include <optional>

// The bought item's Telegram invite link as the post-payment dialog and the
// course page's banner ask for it. Both act on the body's own "status", never
// on the HTTP status.
namespace telegram_link {

// The body statuses the server answers with.
constexpr qint64 kLinkReady = 200;
constexpr qint64 kLinkNotReady = 404;
constexpr qint64 kAlreadyConnected = 409;

// What a kLinkReady answer holds.
struct ReadyLink {
    // None when the server gave none.
    std::optional<QString> inviteLink;
    // The buyer's PAN check, true when the server says nothing of it.
    bool panVerified = true;
};

// Asks for the link of `itemId` of the kind `itemType` (its wire code). None
// when the request failed or its body did not read; the failure goes to the
// debug log, which never holds an answer's link.
[[nodiscard]] QCoro::Task<std::optional<CustomResponseModel>> request(QString itemId, QString itemType);

// The link of a kLinkReady answer; none when its "data" is not an object or a
// member there has the wrong kind (logged).
[[nodiscard]] std::optional<ReadyLink> readReadyLink(const CustomResponseModel& answer);

} // namespace telegram_link
