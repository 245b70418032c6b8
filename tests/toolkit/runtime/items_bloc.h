#pragma once

#include "toolkit/bloc/bloc.h"
#include "toolkit/bloc/identity.h"

#include <QString>

#include <chrono>
#include <variant>

namespace ts {

// A small feature controller in the app's style, for the controller and
// widget tests.
struct LoadItems {
    int id = 0;
    std::chrono::milliseconds wait{0};
    friend bool operator==(const LoadItems&, const LoadItems&) = default;
};
struct FailLoading {
    bool afterWait = false;
    friend bool operator==(const FailLoading&, const FailLoading&) = default;
};
struct ShowRecord {
    tk::Identity<QString> record;
    friend bool operator==(const ShowRecord&, const ShowRecord&) = default;
};
using ItemsEvent = std::variant<LoadItems, FailLoading, ShowRecord>;

struct ItemsInitial {
    friend bool operator==(const ItemsInitial&, const ItemsInitial&) = default;
};
struct ItemsLoading {
    friend bool operator==(const ItemsLoading&, const ItemsLoading&) = default;
};
struct ItemsLoaded {
    int id = 0;
    friend bool operator==(const ItemsLoaded&, const ItemsLoaded&) = default;
};
struct RecordShown {
    tk::Identity<QString> record;
    friend bool operator==(const RecordShown&, const RecordShown&) = default;
};
using ItemsState = std::variant<ItemsInitial, ItemsLoading, ItemsLoaded, RecordShown>;

class ItemsBloc final : public tk::Bloc<ItemsEvent, ItemsState> {
public:
    ItemsBloc();

    // How many loads were started: the requests a real controller would send.
    [[nodiscard]] int requests() const { return m_requests; }
    // Emits from outside a handler, as a test's stand-in for a server push.
    void push(ItemsState state) { emit(std::move(state)); }

private:
    int m_requests = 0;
};

} // namespace ts
