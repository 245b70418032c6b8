#pragma once

#include "app/models/record_fields.h"
#include "toolkit/json/json.h"
#include "toolkit/json/strict_reader.h"

#include <QList>
#include <QString>

// The envelope members a list reply of the platform's API can carry.
enum class ReplyKey { status, message, msg, data, total };

// A list reply: the records of `Item` under "data" in an envelope that
// carries exactly the members of `layout`, each one required, in the order
// toJson writes them: "status" and "total" integers, "message" and "msg"
// texts, "data" a list of objects. A member missing, null or of another kind
// fails the whole reply with tk::FormatError; members outside the layout
// stay empty. The envelope's own status is carried, never consulted: the
// HTTP status decides. A reply record names itself and its layout:
//
//     struct SliderResponse final : ListResponse<SliderResponse, SliderData, ReplyKey::message,
//                                                ReplyKey::status, ReplyKey::data, ReplyKey::total> {};
template<typename Self, typename Item, ReplyKey... layout>
struct ListResponse {
    qint64 status = 0;
    QString message;
    QString msg;
    QList<Item> data;
    qint64 total = 0;

    // Throws tk::FormatError, naming the key, for a missing or mistyped
    // member or an element that fails its own parse.
    [[nodiscard]] static Self fromJson(const tk::Json& json) { return readFrom(tk::StrictReader(json)); }

    // fromJson of a reply its caller hands over: records that can take
    // their members (a takeFromJson of their own) move them out of `json`.
    [[nodiscard]] static Self takeFromJson(tk::Json& json) { return readFrom(tk::StrictReader::takingFrom(json)); }

    [[nodiscard]] tk::Json toJson() const
    {
        tk::Json json = tk::Json::object();
        (writeMember<layout>(json), ...);
        return json;
    }

    friend bool operator==(const ListResponse&, const ListResponse&) = default;

private:
    [[nodiscard]] static Self readFrom(const tk::StrictReader& read)
    {
        Self response;
        (response.template readMember<layout>(read), ...);
        return response;
    }

    template<ReplyKey key>
    void readMember(const tk::StrictReader& read)
    {
        if constexpr (key == ReplyKey::status) {
            status = read.integer("status");
        } else if constexpr (key == ReplyKey::message) {
            message = read.text("message");
        } else if constexpr (key == ReplyKey::msg) {
            msg = read.text("msg");
        } else if constexpr (key == ReplyKey::data) {
            if constexpr (requires(tk::Json & element) { Item::takeFromJson(element); }) {
                data = read.takesMembers() ? read.takeRecords("data", &Item::takeFromJson)
                                           : read.records("data", &Item::fromJson);
            } else {
                data = read.records("data", &Item::fromJson);
            }
        } else {
            total = read.integer("total");
        }
    }

    template<ReplyKey key>
    void writeMember(tk::Json& json) const
    {
        if constexpr (key == ReplyKey::status) {
            json["status"] = status;
        } else if constexpr (key == ReplyKey::message) {
            json["message"] = message;
        } else if constexpr (key == ReplyKey::msg) {
            json["msg"] = msg;
        } else if constexpr (key == ReplyKey::data) {
            json["data"] = jsonList(data, &Item::toJson);
        } else {
            json["total"] = total;
        }
    }
};
