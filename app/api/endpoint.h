#pragma once

#include "app/api/api_response.h"
#include "app/api/request_type.h"
#include "toolkit/json/format_error.h"
#include "toolkit/json/json.h"
#include "toolkit/json/json_drop.h"

#include <QList>
#include <QString>

#include <qcoro/qcorotask.h>

#include <cstddef>
#include <string>
#include <string_view>

// One row of an endpoint table: how a NetworkHelper method reaches the
// server and what its failure says. Only what differs from the defaults is
// set: sent through MainNetworkClient::request at FlavorConfig::baseUrl with
// every header, and a status other than 200 reported with the reason phrase.
struct Endpoint {
    enum class Base { Current, AppRoot, TestPass };
    // The message of the BadRequestException for a status other than 200.
    enum class ErrorText { StatusText, BodyMessage, WholeBody, None };
    // What a 2xx reply (but 204, which has none) must carry as its body.
    enum class Answer {
        // One whole JSON text, whatever its Content-Type: an empty body, or
        // one that breaks off or does not parse, fails as a lost answer does.
        Json,
        // The same, or no body at all.
        JsonOrNothing,
        // Nothing in particular: the method reads the status alone.
        StatusOnly,
    };

    // Names the method in the debug log.
    QString label;
    RequestType kind = RequestType::GET;
    // Relative to the base; for GET_RAW the complete URL.
    QString path;
    Base base = Base::Current;
    ErrorText errorText = ErrorText::StatusText;
    Answer answer = Answer::Json;
    // The fields go in the URL's query whatever the kind, a POST's form left
    // empty; not with plainResponse, whose POST carries no query.
    bool paramsInQuery = false;
    // Through the older entry point, MainNetworkClient::requestWithResponse.
    bool plainResponse = false;
    bool skipHeaders = false;
    bool disableAuthorization = false;
    HeaderList extraHeaders;
};

// Sends `params` the way the row says (queries for GET, GET_RAW, PUT and a
// row with paramsInQuery, the body for POST and POST_RAW) and gives the reply
// whatever its 2xx status. A transport error, or a 2xx reply whose body is
// not what the row's `answer` asks for, is logged and comes out as
// FetchDataException without a reply; every other error passes unchanged.
[[nodiscard]] QCoro::Task<ApiResponse> sendEndpoint(Endpoint endpoint, tk::Json params = tk::Json::object());

// sendEndpoint, then the decoded body of a 200 reply; any other status throws
// BadRequestException with the row's error text.
[[nodiscard]] QCoro::Task<tk::Json> callEndpoint(Endpoint endpoint, tk::Json params = tk::Json::object());

// The readers of the endpoint tables' Result column. A body of another shape
// throws tk::FormatError.
namespace endpoint_result {

// Whether the body holds anything: neither null nor a blank text.
[[nodiscard]] bool hasBody(const tk::Json& body);

// The body itself, which must be an object.
[[nodiscard]] const tk::Json& objectBody(const tk::Json& body);
// Body "data" of an object body, as it is (null when absent).
[[nodiscard]] const tk::Json& data(const tk::Json& body);

template<typename Record>
[[nodiscard]] Record modelFromBody(const tk::Json& body)
{
    return Record::fromJson(objectBody(body));
}

// modelFromBody of a body its caller hands over: records that can move
// their members out of it do so rather than copy them. The body is left
// null.
template<typename Record>
[[nodiscard]] Record modelTakenFromBody(tk::Json& body)
{
    (void)objectBody(body);
    Record record = Record::takeFromJson(body);
    tk::dropJson(body);
    return record;
}

template<typename Record>
[[nodiscard]] Record modelFromData(const tk::Json& body)
{
    return Record::fromJson(data(body));
}

// Body `member` of an object body, which must be a list.
[[nodiscard]] const tk::Json& listAt(const tk::Json& body, std::string_view member);

// One record per element of body "data", which must be a list.
template<typename Record>
[[nodiscard]] QList<Record> listFromData(const tk::Json& body)
{
    const tk::Json& list = listAt(body, "data");
    QList<Record> records;
    records.reserve(qsizetype(list.size()));
    for (std::size_t index = 0; index < list.size(); ++index) {
        try {
            records.push_back(Record::fromJson(list[index]));
        } catch (const tk::FormatError& error) {
            throw error.within("data[" + std::to_string(index) + "]");
        }
    }
    return records;
}

} // namespace endpoint_result
