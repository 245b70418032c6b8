#pragma once

#include "app/models/record_fields.h"
#include "toolkit/json/json.h"
#include "toolkit/json/strict_reader.h"

#include <QList>
#include <QString>

// The two envelopes that many list endpoints answer with. A reply record
// names itself and its element and takes the envelope's members and its
// fromJson and toJson:
//
//     struct CourseSubjectResponse final : StatusMsgListEnvelope<CourseSubjectResponse, CourseSubjectData> {};
//
// Every key is required: "status" an integer, "msg" and "message" texts,
// "data" a list of objects, each read by Element::fromJson, order kept. The
// envelope's own status is carried, never consulted: the HTTP status decides.

// "status", "msg", "data", "message", read and written in this order.
template<typename Self, typename Element>
struct StatusMsgListEnvelope {
    qint64 status = 0;
    QString msg;
    QList<Element> data;
    QString message;

    // Throws tk::FormatError, naming the key, for a missing or mistyped key
    // or an element that fails its own parse.
    [[nodiscard]] static Self fromJson(const tk::Json& json)
    {
        const tk::StrictReader read(json);
        Self envelope;
        envelope.status = read.integer("status");
        envelope.msg = read.text("msg");
        envelope.data = read.records("data", &Element::fromJson);
        envelope.message = read.text("message");
        return envelope;
    }

    [[nodiscard]] tk::Json toJson() const
    {
        return {{"status", status}, {"msg", msg}, {"data", jsonList(data, &Element::toJson)}, {"message", message}};
    }

    friend bool operator==(const StatusMsgListEnvelope&, const StatusMsgListEnvelope&) = default;
};

// "message", "status", "data", read and written in this order.
template<typename Self, typename Element>
struct MessageStatusListEnvelope {
    QString message;
    qint64 status = 0;
    QList<Element> data;

    // Throws tk::FormatError, naming the key, for a missing or mistyped key
    // or an element that fails its own parse.
    [[nodiscard]] static Self fromJson(const tk::Json& json)
    {
        const tk::StrictReader read(json);
        Self envelope;
        envelope.message = read.text("message");
        envelope.status = read.integer("status");
        envelope.data = read.records("data", &Element::fromJson);
        return envelope;
    }

    [[nodiscard]] tk::Json toJson() const
    {
        return {{"message", message}, {"status", status}, {"data", jsonList(data, &Element::toJson)}};
    }

    friend bool operator==(const MessageStatusListEnvelope&, const MessageStatusListEnvelope&) = default;
};
