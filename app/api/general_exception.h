#pragma once

#include "toolkit/json/json.h"

#include <QString>

#include <exception>
#include <optional>
#include <string>

// The plain error value some operations raise with one message: its text is
// "Exception: " and the message's text form, or "Exception" without one.
class GeneralException final : public std::exception {
public:
    explicit GeneralException(std::optional<tk::Json> message = std::nullopt);

    [[nodiscard]] const std::optional<tk::Json>& message() const { return m_message; }
    [[nodiscard]] QString toString() const;
    [[nodiscard]] const char* what() const noexcept override { return m_what.c_str(); }

private:
    std::optional<tk::Json> m_message;
    std::string m_what;
};
