#pragma once

#include "app/models/courses/work_shop_session.h"
#include "toolkit/json/json.h"

#include <QList>

// The answer of the session list of one workshop. The envelope's members are
// kept as sent and never consulted; the list must be there.
struct WorkShopSessionResponse final {
    tk::Json message;
    tk::Json status;
    QList<WorkShopSession> data;

    // Throws tk::FormatError, naming the key, for a "data" that is missing,
    // null or not a list of valid sessions.
    [[nodiscard]] static WorkShopSessionResponse fromJson(const tk::Json& json);
    // message, status, data.
    [[nodiscard]] tk::Json toJson() const;

    friend bool operator==(const WorkShopSessionResponse&, const WorkShopSessionResponse&) = default;
};
