#pragma once

#include "toolkit/json/json_fwd.h"

#include <QString>

// One split transfer of a gateway order.
struct TransferDetail final {
    QString account;
    qint64 amount = 0;
    QString currency;

    // Throws tk::FormatError, naming the key, for a member that is missing
    // or of another kind.
    [[nodiscard]] static TransferDetail fromJson(const tk::Json& json);
};
