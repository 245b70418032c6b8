/*
 * Maps a sign-in exception to its text by rethrowing it and looking at its type and status code.
 */
#include "app/blocs/sign_in_failure.h"

#include "app/api/custom_network_exception.h"
#include "toolkit/async/uncaught_error.h"

#include <optional>

namespace {

// The transport counts these answers as failures, since they lie outside 2xx.
std::optional<QString> takenIdentifierText(const std::exception_ptr& error)
{
    // Rethrowing gives access to the exception's type; `error` must not be null.
    try {
        std::rethrow_exception(error);
    } catch (const FetchDataException& failure) {
        // A failure without a response counts as status 0 and takes the default case.
        switch (failure.response() ? failure.response()->statusCode : 0) {
        case 101:
            return QStringLiteral("Email already registered");
        case 102:
            return QStringLiteral("Phone Number already registered");
        case 103:
            return QStringLiteral("UserName already registered");
        default:
            return std::nullopt;
        }
    } catch (...) {
        return std::nullopt;
    }
}

} // namespace

QString signInFailureText(const std::exception_ptr& error)
{
    return takenIdentifierText(error).value_or(QString::fromStdString(tk::describeError(error)));
}
