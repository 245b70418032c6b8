#pragma once

#include <QString>

#include <variant>

// Resolves the webinar of a stream into its player page. Sent by no screen
// of the app: the webinar screen takes a ready link.
struct AuthenticateWebinarId {
    QString streamId;

    bool operator==(const AuthenticateWebinarId&) const = default;
};

using WebinarEvent = std::variant<AuthenticateWebinarId>;
