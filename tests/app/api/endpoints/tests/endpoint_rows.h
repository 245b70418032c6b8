#pragma once

#include "app/api/custom_network_exception.h"
#include "app/api/network_helper.h"
#include "tests/app/api/api_fixture.h"
#include "toolkit/text/dart_text.h"

#include <nlohmann/json.hpp>

#include <span>

// One row of an endpoint table: how to call the method, what the request must
// carry and what the replies give.
struct EndpointRow {
    // The method, for failure messages.
    const char* method;
    // "GET" or "POST".
    QByteArray verb;
    // The path on the fake server: under "/api/", "/testpass/" or a file's.
    QString route;
    // Handed to `call`: the method's parameter map, or {"url": address}.
    tk::Json params;
    // The query (GET) or JSON body (POST) the request carries, in order;
    // null: `params` itself.
    tk::Json sent;
    // The body of the 200 reply.
    tk::Json reply;
    // Runs the method and describes the part of its result the row checks.
    QCoro::Task<QString> (*call)(tk::Json params);
    QString expected;
    // What a 201 reply with the same body ends with: the error's text, or the
    // result when the method takes any 2xx.
    QString afterCreated = QStringLiteral(" Created");
    bool sendsAuthorization = true;
};

// The result text of the row's call, or the text of the API error it ends with.
inline QString outcomeOf(const EndpointRow& row)
{
    try {
        return ts::runTask(row.call(row.params));
    } catch (const CustomNetworkException& error) {
        return error.toString();
    }
}

// The count and the text form of `read` applied to the first record.
template<typename Record, typename Read>
QString firstOf(const QList<Record>& records, Read read)
{
    return QString::number(records.size()) + u' ' +
           (records.isEmpty() ? QString() : tk::dartText(read(records.front())));
}

// The query of `request` as a JSON object of texts, in order.
inline tk::Json queryOf(const ts::RecordedRequest& request)
{
    tk::Json query = tk::Json::object();
    for (const auto& [name, value] : request.query) {
        query[name.toStdString()] = value;
    }
    return query;
}

// `fields` with every value in the text form a query gives it.
inline tk::Json asQueryTexts(const tk::Json& fields)
{
    tk::Json query = tk::Json::object();
    for (const auto& [name, value] : fields.items()) {
        query[name] = value.is_string() ? value.get<QString>() : tk::dartText(value);
    }
    return query;
}

// Each row against `server` with a user signed in: the request it sends and
// the result of a 200 reply, then the outcomes of a 201 reply and of a
// dropped connection.
inline void expectRows(ts::FakeHttpServer& server, std::span<const EndpointRow> rows)
{
    for (const EndpointRow& row : rows) {
        SCOPED_TRACE(row.method);
        server.clearRequests();
        server.on(row.verb, row.route, ts::FakeReply::json(row.reply));
        EXPECT_EQ(outcomeOf(row), row.expected);
        ASSERT_EQ(server.requestCount(), 1);
        const ts::RecordedRequest request = server.requests().front();
        EXPECT_EQ(request.method, row.verb);
        EXPECT_EQ(request.path, row.route);
        const tk::Json& sent = row.sent.is_null() ? row.params : row.sent;
        if (row.verb == "POST") {
            EXPECT_EQ(request.json(), sent);
            EXPECT_TRUE(request.query.isEmpty());
        } else {
            EXPECT_EQ(queryOf(request), asQueryTexts(sent));
        }
        EXPECT_EQ(request.header("Authorization").isEmpty(), !row.sendsAuthorization);

        server.on(row.verb, row.route, ts::FakeReply::json(row.reply, 201));
        EXPECT_EQ(outcomeOf(row), row.afterCreated);
        server.on(row.verb, row.route, ts::FakeReply::drop());
        EXPECT_EQ(outcomeOf(row), QStringLiteral("Some error occured"));
    }
}
