#pragma once

#include "toolkit/json/json.h"
#include "toolkit/json/strict_reader.h"

#include <QString>

// The envelope of replies that carry one record: "status" (an integer),
// "message" (a text) and "data" (an object read by Data::fromJson), all
// required, read and written in this order. A reply record names itself and
// its payload:
//
//     struct ViewAnswerResponse final : StatusMessageObjectEnvelope<ViewAnswerResponse, AnswerVideoDetails> {};
template<typename Self, typename Data>
struct StatusMessageObjectEnvelope {
    qint64 status = 0;
    QString message;
    Data data;

    // Throws tk::FormatError, naming the key, for a missing or mistyped key
    // or a payload that fails its own parse.
    [[nodiscard]] static Self fromJson(const tk::Json& json)
    {
        const tk::StrictReader read(json);
        Self envelope;
        envelope.status = read.integer("status");
        envelope.message = read.text("message");
        envelope.data = read.record("data", &Data::fromJson);
        return envelope;
    }

    [[nodiscard]] tk::Json toJson() const
    {
        return {{"status", status}, {"message", message}, {"data", data.toJson()}};
    }

    friend bool operator==(const StatusMessageObjectEnvelope&, const StatusMessageObjectEnvelope&) = default;
};
