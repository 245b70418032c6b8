#pragma once

#include "app/models/courses/work_shop.h"
#include "toolkit/json/json.h"

#include <QList>

#include <optional>

// The answer of the workshop list. The envelope's members are kept as sent
// and never consulted; a reply without a list means no workshops.
struct WorkShopResponse final {
    tk::Json message;
    tk::Json status;
    // None when "data" is absent or null.
    std::optional<QList<WorkShop>> data;
    tk::Json total;

    // Throws tk::FormatError, naming the key, for a "data" that is neither
    // null nor a list of valid workshops.
    [[nodiscard]] static WorkShopResponse fromJson(const tk::Json& json);
    // message, status, data (null when none), total.
    [[nodiscard]] tk::Json toJson() const;

    friend bool operator==(const WorkShopResponse&, const WorkShopResponse&) = default;
};
