#pragma once

#include <QUrl>

#include <variant>

struct WebinarInitial {
    bool operator==(const WebinarInitial&) const = default;
};

struct AuthenticatingWebinarId {
    bool operator==(const AuthenticatingWebinarId&) const = default;
};

// The webinar's player page. Its address holds the user's token: it is
// never logged.
struct JoinWebinar {
    QUrl link;

    bool operator==(const JoinWebinar&) const = default;
};

struct WebinarError {
    bool operator==(const WebinarError&) const = default;
};

using WebinarState = std::variant<WebinarInitial, AuthenticatingWebinarId, JoinWebinar, WebinarError>;
