#pragma once

#include "app/api/custom_network_exception.h"
#include "app/api/network_helper.h"
#include "tests/app/api/api_fixture.h"
#include "toolkit/text/dart_text.h"

#include <nlohmann/json.hpp>

#include <span>

// One row of an endpoint table: how to call the method and what it must send
// and give.
struct EndpointCase {
    // The method, for failure messages.
    const char* method;
    QByteArray verb;
    // Under the API root.
    QString path;
    // What the request must carry, in order: its query, or its form for a
    // POST. The call receives them as its parameter map; methods that build
    // their own map ignore it.
    ts::QueryItems fields;
    // The body of the 200 reply.
    tk::Json reply;
    // Runs the method and describes the part of its result the row checks.
    QCoro::Task<QString> (*call)(tk::Json params);
    QString expected;
};

// The fields as a parameter map, in order.
inline tk::Json paramsOf(const ts::QueryItems& fields)
{
    tk::Json params = tk::Json::object();
    for (const auto& [name, value] : fields) {
        params[name.toStdString()] = value;
    }
    return params;
}

inline ts::QueryItems sentFields(const ts::RecordedRequest& request)
{
    if (request.method != "POST") {
        return request.query;
    }
    ts::QueryItems form;
    for (const ts::FormField& field : request.formFields()) {
        form.push_back({field.name, QString::fromUtf8(field.value)});
    }
    return form;
}

// The text of the API error the row's call ends with.
inline QString failureText(const EndpointCase& row)
{
    try {
        (void)ts::runTask(row.call(paramsOf(row.fields)));
    } catch (const CustomNetworkException& error) {
        return error.toString();
    }
    return QStringLiteral("<no error>");
}

// The count and the dart text of `read` applied to the first record.
template<typename Record, typename Read>
QString firstOf(const QList<Record>& records, Read read)
{
    return QString::number(records.size()) + u' ' +
           (records.isEmpty() ? QString() : tk::dartText(read(records.front())));
}

// Each row against `server`: the request it sends and the result of a 200
// reply, then the texts of a 201 reply and of a dropped connection.
inline void expectRows(ts::FakeHttpServer& server, std::span<const EndpointCase> rows)
{
    for (const EndpointCase& row : rows) {
        SCOPED_TRACE(row.method);
        const QString route = QStringLiteral("/api/") + row.path;
        server.clearRequests();
        server.on(row.verb, route, ts::FakeReply::json(row.reply));
        EXPECT_EQ(ts::runTask(row.call(paramsOf(row.fields))), row.expected);
        ASSERT_EQ(server.requestCount(), 1);
        const ts::RecordedRequest request = server.requests().front();
        EXPECT_EQ(request.method, row.verb);
        EXPECT_EQ(request.path, route);
        EXPECT_EQ(sentFields(request), row.fields);

        server.on(row.verb, route, ts::FakeReply::json(row.reply, 201));
        EXPECT_EQ(failureText(row), QStringLiteral(" Created"));
        server.on(row.verb, route, ts::FakeReply::drop());
        EXPECT_EQ(failureText(row), QStringLiteral("Some error occured"));
    }
}
