#pragma once

#include <QString>

#include <variant>

struct HelpInitial {
    bool operator==(const HelpInitial&) const = default;
};
// A submission is on its way.
struct HelpLoading {
    bool operator==(const HelpLoading&) const = default;
};
struct HelpSubmitted {
    bool operator==(const HelpSubmitted&) const = default;
};
struct HelpError {
    // The failure's text.
    QString message;
    bool operator==(const HelpError&) const = default;
};

using HelpState = std::variant<HelpInitial, HelpLoading, HelpSubmitted, HelpError>;
