/*
 * Works out the texts the API client's errors show. The base class joins an optional prefix and an
 * optional message; three subclasses differ in the prefix they pass, while FetchDataException
 * passes neither and derives its text from the reply it stores. what() calls the virtual
 * toString(), so an override changes both texts.
 */
#include "app/api/custom_network_exception.h"

#include "toolkit/text/dart_text.h"

namespace {

const QString kSomeErrorOccured = QStringLiteral("Some error occured");

std::optional<tk::Json> presentOnly(std::optional<tk::Json> message)
{
    if (message && message->is_null())
        return std::nullopt;
    return message;
}

} // namespace

CustomNetworkException::CustomNetworkException(std::optional<tk::Json> message, std::optional<QString> prefix)
    : m_message(presentOnly(std::move(message))), m_prefix(std::move(prefix))
{}

QString CustomNetworkException::toString() const
{
    if (!m_message)
        return m_prefix.value_or(QStringLiteral("null"));
    const QString message = tk::dartText(*m_message);
    return m_prefix ? *m_prefix + QLatin1Char(' ') + message : message;
}

// The text is built on first use and kept in m_what, so the returned pointer lasts as long as the
// exception. Building it can throw, which noexcept would turn into termination, hence the fixed
// fallback.
const char* CustomNetworkException::what() const noexcept
{
    try {
        if (m_what.empty())
            m_what = toString().toStdString();
    } catch (...) {
        return "CustomNetworkException";
    }
    return m_what.c_str();
}

// The prefix is empty but present: message "Bad" shows as " Bad", and no message as an empty text.
BadRequestException::BadRequestException(std::optional<tk::Json> message)
    : CustomNetworkException(std::move(message), QString())
{}

UnauthorisedException::UnauthorisedException(tk::Json message) : CustomNetworkException(std::move(message), QString())
{}

CustomException::CustomException(tk::Json message) : CustomNetworkException(std::move(message), std::nullopt)
{}

FetchDataException::FetchDataException(std::optional<ApiResponse> response)
    : CustomNetworkException(std::nullopt, std::nullopt), m_response(std::move(response))
{}

QString FetchDataException::toString() const
{
    if (!m_response)
        return kSomeErrorOccured;
    // These two statuses win over the body: a 403 with {"message": "x"} still shows "Access
    // forbidden".
    if (m_response->statusCode == 429)
        return QStringLiteral("Too many requests! Please try again after sometime.");
    if (m_response->statusCode == 403)
        return QStringLiteral("Access forbidden");
    const tk::Json& body = m_response->data;
    if (body.is_null())
        return kSomeErrorOccured;
    if (body.is_object()) {
        const auto message = body.find("message");
        if (message == body.end() || message->is_null())
            return kSomeErrorOccured;
        if (message->is_string())
            return message->get<QString>();
    }
    // Reached by a body that is a list or plain text, and by a "message" such as 5.
    return m_response->statusMessage.isEmpty() ? kSomeErrorOccured : m_response->statusMessage;
}
