#pragma once

#include <QString>

#include <variant>

struct HandRaiseInitial {
    bool operator==(const HandRaiseInitial&) const = default;
};
struct HandRaiseRequested {
    QString requestKey;
    bool operator==(const HandRaiseRequested&) const = default;
};
// The call bar shows exactly while the controller is in this state.
struct HandRaiseActive {
    QString requestKey;
    QString roomId;
    QString voiceCallToken;
    bool operator==(const HandRaiseActive&) const = default;
};
struct HandRaiseRejected {
    bool operator==(const HandRaiseRejected&) const = default;
};
struct HandRaiseBlocked {
    bool operator==(const HandRaiseBlocked&) const = default;
};
struct HandRaiseEnded {
    bool operator==(const HandRaiseEnded&) const = default;
};

using HandRaiseState = std::variant<HandRaiseInitial, HandRaiseRequested, HandRaiseActive, HandRaiseRejected,
                                    HandRaiseBlocked, HandRaiseEnded>;
