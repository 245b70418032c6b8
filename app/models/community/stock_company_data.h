#pragma once

#include "toolkit/json/json_fwd.h"

#include <QString>

#include <optional>

// One recently viewed company of the stock tracker, as the store keeps it.
struct StockCompanyData final {
    std::optional<QString> id;
    std::optional<QString> link;
    std::optional<QString> title;
    std::optional<QString> dateTime;
    std::optional<QString> deleted;
    std::optional<QString> enable;

    // Absent or null members stay empty. Throws tk::FormatError, naming the
    // member, for one that is neither a text nor null.
    [[nodiscard]] static StockCompanyData fromJson(const tk::Json& json);
    // id, link, title, date_time, deleted, enable, nulls included.
    [[nodiscard]] tk::Json toJson() const;
    // "StockCompanyData(id: …, link: …, title: …, dateTime: …, deleted: …,
    // enable: …)", an empty member showing as null.
    [[nodiscard]] QString toString() const;

    friend bool operator==(const StockCompanyData&, const StockCompanyData&) = default;
};
