#pragma once

#include "app/api/custom_network_exception.h"
#include "app/api/general_exception.h"
#include "app/api/network_helper.h"
#include "tests/app/api/api_fixture.h"
#include "toolkit/text/dart_text.h"

#include <nlohmann/json.hpp>

#include <span>

// Tables of endpoint methods run against the loopback server: each row calls
// one method, and expectRows checks the request it sends and what the method
// gives for a 200 reply, a 201 reply and a dropped connection.

// Where a request carries its fields.
enum class Carrier { query, form, json };

// One row of an endpoint table: how to call the method, what the request
// must carry and what the replies give.
struct EndpointRow {
    // The method, for failure messages.
    const char* method;
    // "GET" or "POST".
    QByteArray verb;
    // The path on the fake server: under the API root ("/api/") unless it
    // starts with "/" ("/testpass/…", a file's path).
    QString path;
    Carrier carrier;
    // Handed to `call`: the method's parameter map, or what the call needs to
    // reach it; a method that builds its own map gets it only to ignore it.
    tk::Json params;
    // The body of the 200 reply.
    tk::Json reply;
    // Runs the method and describes the part of its result the row checks.
    QCoro::Task<QString> (*call)(tk::Json params);
    QString expected;
    // The fields the request carries, in order, where they are not `params`
    // (null: `params`); texts in a query or a form, the JSON body otherwise.
    tk::Json sent = nullptr;
    // What a 201 reply ends with (the error's text, or the result when the
    // method takes any 2xx), and what a dropped connection ends with.
    QString afterCreated = QStringLiteral(" Created");
    QString afterDrop = QStringLiteral("Some error occured");
    // Whether a non-empty Authorization header goes out; checked only for a
    // table run with a user signed in.
    bool sendsAuthorization = true;
};

// How expectRows runs a whole table.
struct TableSetting {
    // The body of every 201 reply; null: each row's own `reply`.
    tk::Json createdReply = nullptr;
    // A user is signed in, so each row's Authorization header is checked.
    bool signedIn = false;
};

// A 2xx answer that is not 200, with an envelope the error texts can quote.
inline const tk::Json kRefusal = {{"status", 201}, {"message", "Nope"}};
// What a row whose method gives nothing describes its success with.
inline const QString kDone = QStringLiteral("done");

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

// The result text of the row's call, or the text of the API error it ends
// with.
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

// `fields` with every value in the text form a query or a form gives it.
inline tk::Json textsOf(const tk::Json& fields)
{
    tk::Json texts = tk::Json::object();
    for (const auto& [name, value] : fields.items()) {
        texts[name] = value.is_string() ? value.get<QString>() : tk::dartText(value);
    }
    return texts;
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
inline void expectRows(ts::FakeHttpServer& server, std::span<const EndpointRow> rows, const TableSetting& setting = {})
{
    for (const EndpointRow& row : rows) {
        SCOPED_TRACE(row.method);
        const QString route = row.path.startsWith(u'/') ? row.path : QStringLiteral("/api/") + row.path;
        server.clearRequests();
        server.on(row.verb, route, ts::FakeReply::json(row.reply));
        EXPECT_EQ(outcomeOf(row), row.expected);
        ASSERT_EQ(server.requestCount(), 1);
        const ts::RecordedRequest request = server.requests().front();
        EXPECT_EQ(request.method, row.verb);
        EXPECT_EQ(request.path, route);
        const tk::Json& sent = row.sent.is_null() ? row.params : row.sent;
        EXPECT_EQ(fieldsOf(request, row.carrier), row.carrier == Carrier::json ? sent : textsOf(sent));
        if (row.carrier != Carrier::query) {
            EXPECT_TRUE(request.query.isEmpty());
        } else if (row.verb == "POST") {
            EXPECT_TRUE(request.formFields().isEmpty());
        }
        if (setting.signedIn) {
            EXPECT_EQ(request.header("Authorization").isEmpty(), !row.sendsAuthorization);
        }

        server.on(row.verb, route,
                  ts::FakeReply::json(setting.createdReply.is_null() ? row.reply : setting.createdReply, 201));
        EXPECT_EQ(outcomeOf(row), row.afterCreated);
        server.on(row.verb, route, ts::FakeReply::drop());
        EXPECT_EQ(outcomeOf(row), row.afterDrop);
    }
}
