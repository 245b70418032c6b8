#pragma once

#include <variant>

// Copies the broadcasts meant for the student into the help chat.
struct SyncBroadcastMessages {
    bool operator==(const SyncBroadcastMessages&) const = default;
};

using BroadcastEvent = std::variant<SyncBroadcastMessages>;
