#pragma once

#include "app/models/community/doubt_data.h"
#include "toolkit/json/json_fwd.h"

#include <QList>
#include <QString>

// The answer of "doubt/get_doubt_list".
struct DoubtResponse final {
    qint64 status = 0;
    // "msg", else "message" when "msg" is absent or null.
    QString msg;
    QList<DoubtData> data;
    QString message;

    // Throws tk::FormatError, naming the key, for a missing or mistyped
    // "status", "data" or "message" (which is required), a "msg" of another
    // kind, and a doubt that does not read.
    [[nodiscard]] static DoubtResponse fromJson(const tk::Json& json);
    // "status", "msg", "data", "message".
    [[nodiscard]] tk::Json toJson() const;

    friend bool operator==(const DoubtResponse&, const DoubtResponse&) = default;
};
