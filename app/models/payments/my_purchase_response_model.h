#pragma once

#include "app/models/payments/my_purchase_data_model.h"
#include "toolkit/json/json_fwd.h"

#include <QList>
#include <QString>

#include <optional>

// The answer of "get/get_all_purchases". Every member may be absent (or
// null); one of another kind fails.
struct MyPurchaseResponseModel final {
    std::optional<qint64> status;
    std::optional<QString> msg;
    // None when "data" is absent or null.
    std::optional<QList<MyPurchaseDataModel>> data;
    std::optional<QString> message;

    // Throws tk::FormatError, naming the key, for a member of another kind
    // and a purchase that does not read.
    [[nodiscard]] static MyPurchaseResponseModel fromJson(const tk::Json& json);
    // "status", "msg", "data" (only when present), "message"; none as null.
    [[nodiscard]] tk::Json toJson() const;

    friend bool operator==(const MyPurchaseResponseModel&, const MyPurchaseResponseModel&) = default;
};
