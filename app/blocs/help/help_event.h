#pragma once

#include <QString>

#include <variant>

// Sends the help form: the six fields of "post/help", as typed.
struct LoadHelp {
    QString email;
    // The form sends "".
    QString photo;
    QString userName;
    QString issue;
    QString phone;
    QString reason;
    bool operator==(const LoadHelp&) const = default;
};

using HelpEvent = std::variant<LoadHelp>;
