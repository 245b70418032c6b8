#pragma once

#include "app/api/custom_network_exception.h"
#include "app/api/network_helper.h"
#include "tests/app/api/api_fixture.h"
#include "toolkit/text/dart_text.h"

#include <nlohmann/json.hpp>

#include <span>

// Where a request carries its fields.
enum class Carrier { query, form, json };

// One row of an endpoint table: how to call the method, what the request
// must carry and what the replies give.
struct EndpointRow {
    // The method, for failure messages.
    const char* method;
    // "GET" or "POST".
    QByteArray verb;
    // Under the API root.
    QString path;
    Carrier carrier;
    // Handed to `call`: the method's parameter map.
    tk::Json params;
    // The fields the request carries, in order; null: `params` itself.
    tk::Json sent;
    // The body of the 200 reply.
    tk::Json reply;
    // Runs the method and describes the part of its result the row checks.
    QCoro::Task<QString> (*call)(tk::Json params);
    QString expected;
    // What a 201 reply with the same body ends with.
    QString afterCreated = QStringLiteral(" Created");
};

// The count and the text form of `read` applied to the first record.
template<typename Record, typename Read>
QString firstOf(const QList<Record>& records, Read read)
{
    return QString::number(records.size()) + u' ' +
           (records.isEmpty() ? QString() : tk::dartText(read(records.front())));
}

// The result text of the row's call, or the text of the API error it ends
// with.
inline QString outcomeOf(const EndpointRow& row)
{
    try {
        return ts::runTask(row.call(row.params));
    } catch (const CustomNetworkException& error) {
        return error.toString();
    }
}

// The fields `request` carries by `carrier`, as a JSON object of texts in
// order (the JSON body as it is).
inline tk::Json fieldsOf(const ts::RecordedRequest& request, Carrier carrier)
{
    if (carrier == Carrier::json) {
        return request.json();
    }
    tk::Json fields = tk::Json::object();
    if (carrier == Carrier::query) {
        for (const auto& [name, value] : request.query) {
            fields[name.toStdString()] = value;
        }
    } else {
        for (const ts::FormField& field : request.formFields()) {
            fields[field.name.toStdString()] = field.text();
        }
    }
    return fields;
}

// Each row against `server`: the request it sends (and nothing in the other
// carriers) and the result of a 200 reply, then the outcomes of a 201 reply
// and of a dropped connection.
inline void expectRows(ts::FakeHttpServer& server, std::span<const EndpointRow> rows)
{
    for (const EndpointRow& row : rows) {
        SCOPED_TRACE(row.method);
        const QString route = QStringLiteral("/api/") + row.path;
        server.clearRequests();
        server.on(row.verb, route, ts::FakeReply::json(row.reply));
        EXPECT_EQ(outcomeOf(row), row.expected);
        ASSERT_EQ(server.requestCount(), 1);
        const ts::RecordedRequest request = server.requests().front();
        EXPECT_EQ(request.method, row.verb);
        EXPECT_EQ(request.path, route);
        EXPECT_EQ(fieldsOf(request, row.carrier), row.sent.is_null() ? row.params : row.sent);
        if (row.carrier != Carrier::query) {
            EXPECT_TRUE(request.query.isEmpty());
        }
        if (row.verb == "POST" && row.carrier == Carrier::query) {
            EXPECT_TRUE(request.formFields().isEmpty());
        }

        server.on(row.verb, route, ts::FakeReply::json(row.reply, 201));
        EXPECT_EQ(outcomeOf(row), row.afterCreated);
        server.on(row.verb, route, ts::FakeReply::drop());
        EXPECT_EQ(outcomeOf(row), QStringLiteral("Some error occured"));
    }
}
