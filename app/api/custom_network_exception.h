#pragma once

#include "app/api/api_response.h"
#include "toolkit/json/json.h"

#include <QString>

#include <exception>
#include <optional>
#include <string>

// The API client's errors. Screens show toString() as it is, so the texts are
// part of what the user sees, the leading blank of BadRequestException and
// UnauthorisedException included. what() gives the same text in UTF-8.
class CustomNetworkException : public std::exception {
public:
    // `message` is any value (a text, an envelope object, a number) and is
    // shown in its text form; absent and null are both "no message".
    CustomNetworkException(std::optional<tk::Json> message, std::optional<QString> prefix);

    [[nodiscard]] const std::optional<tk::Json>& message() const { return m_message; }
    [[nodiscard]] const std::optional<QString>& prefix() const { return m_prefix; }

    // The prefix alone without a message; prefix, a blank and the message
    // when both are present (an empty prefix still gives the blank); the
    // message alone without a prefix.
    [[nodiscard]] virtual QString toString() const;
    [[nodiscard]] const char* what() const noexcept override;

private:
    std::optional<tk::Json> m_message;
    std::optional<QString> m_prefix;
    mutable std::string m_what;
};

// A reply whose status is not 200.
class BadRequestException final : public CustomNetworkException {
public:
    explicit BadRequestException(std::optional<tk::Json> message = std::nullopt);
};

// The multi-institute login's envelope refused.
class UnauthorisedException final : public CustomNetworkException {
public:
    explicit UnauthorisedException(tk::Json message);
};

// A failure with a text of its own.
class CustomException final : public CustomNetworkException {
public:
    explicit CustomException(tk::Json message);
};

// A transport failure: no reply, or a reply with a status outside 200-299.
class FetchDataException final : public CustomNetworkException {
public:
    explicit FetchDataException(std::optional<ApiResponse> response = std::nullopt);

    [[nodiscard]] const std::optional<ApiResponse>& response() const { return m_response; }

    // "Some error occured" without a reply; fixed texts for 429 and 403;
    // otherwise the body's "message" text, falling back to the reason phrase
    // when the body is not an object or its "message" is not a text.
    [[nodiscard]] QString toString() const override;

private:
    std::optional<ApiResponse> m_response;
};
