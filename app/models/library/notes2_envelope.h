#pragma once

#include "app/models/record_fields.h"
#include "toolkit/json/json.h"
#include "toolkit/json/strict_reader.h"

#include <QList>
#include <QString>

#include <optional>

// The envelope of the two notes-catalogue lists, where every member may be
// missing: "status" (an integer), "msg", "data" (a list of objects, each
// read by Item::fromJson) and "message", read and written in this order. A
// body without "data" has no list at all, which the catalogue tells apart
// from an empty one. A member of another kind fails with tk::FormatError.
template<typename Self, typename Item>
struct Notes2Envelope {
    std::optional<qint64> status;
    std::optional<QString> msg;
    std::optional<QList<Item>> data;
    std::optional<QString> message;

    [[nodiscard]] static Self fromJson(const tk::Json& json)
    {
        const tk::StrictReader read(json);
        Self envelope;
        envelope.status = read.optInteger("status");
        envelope.msg = read.optText("msg");
        envelope.data = read.optRecords("data", &Item::fromJson);
        envelope.message = read.optText("message");
        return envelope;
    }

    // Empty members as null.
    [[nodiscard]] tk::Json toJson() const
    {
        return {{"status", jsonOrNull(status)},
                {"msg", jsonOrNull(msg)},
                {"data", data ? jsonList(*data, &Item::toJson) : tk::Json()},
                {"message", jsonOrNull(message)}};
    }

    friend bool operator==(const Notes2Envelope&, const Notes2Envelope&) = default;
};
