#pragma once

#include "app/models/record_fields.h"
#include "toolkit/json/json.h"
#include "toolkit/json/strict_reader.h"

#include <QList>
#include <QString>

// The envelope the test maker's lists share; the caller reads only "data".
// Like their entries, the replies have no value equality: an entry counts as
// chosen when that very record is in a screen's selection.
template<typename Entry>
struct TestMakerListResponse final {
    qint64 status = 0;
    QString msg;
    QList<Entry> data;
    QString message;

    // Throws tk::FormatError unless all four keys are there with their kinds
    // and every entry is valid.
    [[nodiscard]] static TestMakerListResponse fromJson(const tk::Json& json)
    {
        const tk::StrictReader read(json);
        return {.status = read.integer("status"),
                .msg = read.text("msg"),
                .data = read.records("data", &Entry::fromJson),
                .message = read.text("message")};
    }

    // status, msg, data, message.
    [[nodiscard]] tk::Json toJson() const
    {
        return {{"status", status}, {"msg", msg}, {"data", jsonList(data, &Entry::toJson)}, {"message", message}};
    }
};
