#pragma once

#include "toolkit/json/json_fwd.h"

#include <QString>

// The Firebase settings of a linked institute; only the database URL and the
// key are kept, though the server must send all eleven members as texts.
struct RemoteFirebaseData {
    QString databaseURL;
    QString key;

    // Throws tk::FormatError when a member is missing or not a text.
    [[nodiscard]] static RemoteFirebaseData fromJson(const tk::Json& json);

    bool operator==(const RemoteFirebaseData&) const = default;
};
