#pragma once

#include "app/api/custom_network_exception.h"
#include "app/api/doubt_client.h"
#include "app/api/general_exception.h"
#include "app/api/network_helper.h"
#include "tests/app/api/api_fixture.h"
#include "toolkit/text/dart_text.h"

#include <nlohmann/json.hpp>

#include <span>

// ApiTest with the doubt service's client taking this test's API root.
class CommerceTest : public ApiTest {
protected:
    void SetUp() override
    {
        ApiTest::SetUp();
        DoubtClient::resetForTesting();
    }
};

inline const NetworkHelper kApi;

// How a row's parameters travel.
enum class Wire { Query, Form, Json };

// One row of an endpoint table: the call, what it must send and what its
// outcomes read.
struct EndpointRow {
    const char* method;
    QByteArray verb;
    // Under the API root.
    QString path;
    Wire wire;
    // The caller's parameter map.
    tk::Json params;
    // The body of the 200 reply.
    tk::Json reply;
    // Runs the method and describes the part of its result the row checks.
    QCoro::Task<QString> (*call)(tk::Json params);
    QString expected;
    // What goes out when it differs from `params` (texts for a query or a
    // form, the JSON body otherwise).
    tk::Json sent = nullptr;
    // The outcome of the same reply with status 201, and of no reply.
    QString created = QStringLiteral(" Created");
    QString dropped = QStringLiteral("Some error occured");
};

// The text a BadRequestException carrying the whole body shows.
inline QString wholeBody(const tk::Json& body)
{
    return QLatin1Char(' ') + tk::dartText(body);
}

// The count and the text form of `read` applied to the first record.
template<typename Record, typename Read>
QString firstOf(const QList<Record>& records, Read read)
{
    return QString::number(records.size()) + u' ' +
           (records.isEmpty() ? QString() : tk::dartText(read(records.front())));
}

// The result's description, or the text of the error the call ends with.
inline QString outcomeOf(const EndpointRow& row)
{
    try {
        return ts::runTask(row.call(row.params));
    } catch (const CustomNetworkException& error) {
        return error.toString();
    } catch (const GeneralException& error) {
        return error.toString();
    }
}

inline tk::Json textsOf(const tk::Json& params)
{
    tk::Json texts = tk::Json::object();
    for (const auto& [key, value] : params.items()) {
        texts[key] = value.is_string() ? value.get<QString>() : tk::dartText(value);
    }
    return texts;
}

inline tk::Json sentBy(const ts::RecordedRequest& request, Wire wire)
{
    tk::Json sent = tk::Json::object();
    switch (wire) {
    case Wire::Query:
        for (const auto& [name, value] : request.query) {
            sent[name.toStdString()] = value;
        }
        return sent;
    case Wire::Form:
        for (const ts::FormField& field : request.formFields()) {
            sent[field.name.toStdString()] = field.text();
        }
        return sent;
    case Wire::Json:
        return request.json();
    }
    return sent;
}

// Each row against `server`: the request it sends and its outcome for a 200
// reply, a 201 reply and a dropped connection.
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
        const tk::Json expectedSent =
            !row.sent.is_null() ? row.sent : (row.wire == Wire::Json ? row.params : textsOf(row.params));
        EXPECT_EQ(sentBy(request, row.wire), expectedSent);

        server.on(row.verb, route, ts::FakeReply::json(row.reply, 201));
        EXPECT_EQ(outcomeOf(row), row.created);
        server.on(row.verb, route, ts::FakeReply::drop());
        EXPECT_EQ(outcomeOf(row), row.dropped);
    }
}
