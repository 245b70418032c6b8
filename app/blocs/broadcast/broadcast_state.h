#pragma once

#include <variant>

struct BroadcastInitial {
    bool operator==(const BroadcastInitial&) const = default;
};
struct SyncingBroadcastMessages {
    bool operator==(const SyncingBroadcastMessages&) const = default;
};
struct BroadcastSyncComplete {
    bool operator==(const BroadcastSyncComplete&) const = default;
};
// Nothing is shown for it: the next help chat tries again.
struct BroadcastSyncError {
    bool operator==(const BroadcastSyncError&) const = default;
};

using BroadcastState =
    std::variant<BroadcastInitial, SyncingBroadcastMessages, BroadcastSyncComplete, BroadcastSyncError>;
