#pragma once

#include "app/models/courses/faq_data.h"
#include "toolkit/json/json_fwd.h"

#include <QList>
#include <QString>

#include <optional>

// The answer of a course's FAQ list. Lenient about its envelope: only the
// list matters, and a reply without one means no questions.
struct FaqResponse final {
    std::optional<QString> message;
    std::optional<qint64> status;
    // Empty when "data" is absent or null.
    QList<FaqData> data;

    // Throws tk::FormatError, naming the key, unless "message" is a text and
    // "status" an integer (each may be null or absent) and "data" null,
    // absent or a list of valid questions.
    [[nodiscard]] static FaqResponse fromJson(const tk::Json& json);
    // message, status (null when none), data.
    [[nodiscard]] tk::Json toJson() const;

    friend bool operator==(const FaqResponse&, const FaqResponse&) = default;
};
