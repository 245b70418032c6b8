/*
 * Carries out the rows of the endpoint tables. dispatch turns a row into client options,
 * sendEndpoint adds error translation and the check for a broken body, and callEndpoint narrows
 * success to status 200 and gives the body alone. The readers in endpoint_result then check the
 * shape of that body and throw FormatError when it differs.
 */
#include "app/api/endpoint.h"

#include "app/api/custom_network_exception.h"
#include "app/api/main_network_client.h"
#include "app/api/transport_error.h"
#include "app/config/flavor_config.h"
#include "app/helpers/logging_helper.h"
#include "config/runtime_settings.h"
#include "toolkit/json/format_error.h"
#include "toolkit/json/json_kind.h"
#include "toolkit/text/dart_text.h"

namespace {

// No value lets the client use its current root. An unset alias becomes an empty text instead, so
// that such a request does not silently go to the current root.
std::optional<QString> baseUrlOf(Endpoint::Base base)
{
    switch (base) {
    case Endpoint::Base::Current:
        return std::nullopt;
    case Endpoint::Base::AppRoot:
        return FlavorConfig::instance().baseUrlAlias.value_or(QString());
    case Endpoint::Base::TestPass:
        return settings::testPassApiRoot();
    }
    return std::nullopt;
}

bool sendsAsQuery(RequestType kind)
{
    return kind == RequestType::GET || kind == RequestType::GET_RAW || kind == RequestType::PUT;
}

// No value means the exception has no message. BodyMessage may also return a JSON null, which
// CustomNetworkException treats the same way.
std::optional<tk::Json> errorTextOf(Endpoint::ErrorText errorText, const ApiResponse& response)
{
    switch (errorText) {
    case Endpoint::ErrorText::StatusText:
        return tk::Json(response.statusMessage);
    case Endpoint::ErrorText::BodyMessage:
        if (response.data.is_object() && response.data.contains("message"))
            return response.data["message"];
        return std::nullopt;
    case Endpoint::ErrorText::WholeBody:
        if (response.data.is_null())
            return std::nullopt;
        return response.data;
    case Endpoint::ErrorText::None:
        return std::nullopt;
    }
    return std::nullopt;
}

// Whether `response` carries what `answer` asks of a 2xx reply.
bool carriesTheAnswer(Endpoint::Answer answer, const ApiResponse& response)
{
    // Other statuses are let through unjudged: a 204 has no body by definition, and the client's
    // session-expired 401 has its body cleared, so callEndpoint can still report its status text.
    const bool judged = response.statusCode >= 200 && response.statusCode <= 299 && response.statusCode != 204;
    if (!judged || response.wholeJson)
        return true;
    switch (answer) {
    case Endpoint::Answer::Json:
        return false;
    case Endpoint::Answer::JsonOrNothing:
        // An empty or blank body passes, while a body cut off after {"a": holds text that is not
        // whole JSON and fails.
        return !endpoint_result::hasBody(response.data);
    case Endpoint::Answer::StatusOnly:
        return true;
    }
    return false;
}

// The row is taken by reference across a suspension, so the caller must keep it alive until this
// finishes; sendEndpoint does so by holding it in its own coroutine frame.
QCoro::Task<ApiResponse> dispatch(const Endpoint& endpoint, tk::Json params)
{
    MainNetworkClient& client = MainNetworkClient::shared();
    const bool asQuery = endpoint.paramsInQuery || sendsAsQuery(endpoint.kind);
    if (endpoint.plainResponse) {
        PlainRequestOptions options;
        (asQuery ? options.queries : options.body) = std::move(params);
        options.newBaseUrl = baseUrlOf(endpoint.base);
        options.skipHeaders = endpoint.skipHeaders;
        co_return co_await client.requestWithResponse(endpoint.kind, endpoint.path, std::move(options));
    }
    RequestOptions options;
    (asQuery ? options.queries : options.body) = std::move(params);
    options.newBaseUrl = baseUrlOf(endpoint.base);
    options.extraHeaders = endpoint.extraHeaders;
    options.skipHeaders = endpoint.skipHeaders;
    options.disableAuthorization = endpoint.disableAuthorization;
    co_return co_await client.request(endpoint.kind, endpoint.path, std::move(options));
}

} // namespace

QCoro::Task<ApiResponse> sendEndpoint(Endpoint endpoint, tk::Json params)
{
    ApiResponse response;
    // Only transport errors are translated. The BadRequestException that requestWithResponse
    // throws for a plain GET passes through as it is.
    try {
        response = co_await dispatch(endpoint, std::move(params));
    } catch (const TransportError& error) {
        dLog(endpoint.label + QStringLiteral(" - ") + QString::fromStdString(error.what()));
        throw FetchDataException(error.response());
    }
    // Qt takes a chunk size it cannot read for the last chunk and reports no
    // error, so a broken reply can come as an empty or partial 200; only the
    // body tells it from an answer.
    if (!carriesTheAnswer(endpoint.answer, response)) {
        dLog(endpoint.label + QStringLiteral(" - the reply's body is not whole JSON"));
        throw FetchDataException();
    }
    co_return response;
}

QCoro::Task<tk::Json> callEndpoint(Endpoint endpoint, tk::Json params)
{
    // Copied first because the row is moved away in the next statement.
    const Endpoint::ErrorText errorText = endpoint.errorText;
    ApiResponse response = co_await sendEndpoint(std::move(endpoint), std::move(params));
    // Other 2xx statuses fail here too: a 201 with reason "Created" and a whole JSON body gives "
    // Created" under StatusText.
    if (response.statusCode != 200)
        throw BadRequestException(errorTextOf(errorText, response));
    co_return std::move(response.data);
}

namespace endpoint_result {
namespace {

// Returns the same reference it was given, so the result lives only as long as the caller's body.
// The path tells the error's reader which member was wrong; it is empty for the body itself.
const tk::Json& requireKind(const tk::Json& value, tk::JsonKind kind, std::string path)
{
    if (!tk::isKind(value, kind))
        throw tk::FormatError("expected " + std::string(tk::kindName(kind)) + ", got " +
                                  std::string(tk::describeKind(value)),
                              std::move(path));
    return value;
}

} // namespace

// Only null and blank text count as nothing: {}, 0 and false are all bodies.
bool hasBody(const tk::Json& body)
{
    return !body.is_null() && !(body.is_string() && body.get<QString>().trimmed().isEmpty());
}

const tk::Json& objectBody(const tk::Json& body)
{
    return requireKind(body, tk::JsonKind::Object, {});
}

const tk::Json& data(const tk::Json& body)
{
    return tk::memberOrNull(objectBody(body), "data");
}

// An absent member reads as null and so throws, with the member's name as path; it is not taken
// for an empty list.
const tk::Json& listAt(const tk::Json& body, std::string_view member)
{
    return requireKind(tk::memberOrNull(objectBody(body), member), tk::JsonKind::List, std::string(member));
}

} // namespace endpoint_result
