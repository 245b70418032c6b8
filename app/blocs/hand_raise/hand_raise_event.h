#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>

#include <variant>

// Registered for the request control; does no work.
struct CheckIfAlreadyRequested {
    bool operator==(const CheckIfAlreadyRequested&) const = default;
};
// Asks for the microphone, then writes a "Pending" request for the class.
// `context`: where a refused microphone's dialog shows.
struct RequestHandRaise {
    QPointer<QWidget> context;
    QString liveId;
    bool operator==(const RequestHandRaise&) const = default;
};
// The institute accepted the request: the call's room and token are read.
struct ActivateHandRaise {
    QString requestKey;
    QString liveId;
    bool operator==(const ActivateHandRaise&) const = default;
};
struct EndHandRaise {
    bool operator==(const EndHandRaise&) const = default;
};
struct RejectHandRaise {
    bool operator==(const RejectHandRaise&) const = default;
};
struct BlockHandRaise {
    bool operator==(const BlockHandRaise&) const = default;
};
// A live player closed: back to the start, so no request or call of that
// class shows under the next one.
struct ResetHandRaise {
    bool operator==(const ResetHandRaise&) const = default;
};

using HandRaiseEvent = std::variant<CheckIfAlreadyRequested, RequestHandRaise, ActivateHandRaise, EndHandRaise,
                                    RejectHandRaise, BlockHandRaise, ResetHandRaise>;
