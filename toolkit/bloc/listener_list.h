#pragma once

#include "toolkit/async/uncaught_error.h"
#include "toolkit/bloc/subscription.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace tk {

// Callbacks called in the order they were added. A callback may add or cancel
// callbacks, or destroy the list, while it is being called: entries stay in
// place until no call is in progress, and callbacks added during a call are
// first called for the next value. An exception from one callback goes to the
// uncaught-error handler and the others are still called.
template<typename Value>
class ListenerList final {
public:
    using Listener = std::function<void(const Value&)>;

    ListenerList() : m_shared(std::make_shared<Shared>()) {}
    ~ListenerList() { close(); }
    ListenerList(const ListenerList&) = delete;
    ListenerList& operator=(const ListenerList&) = delete;

    [[nodiscard]] Subscription add(Listener listener)
    {
        if (m_shared->closed)
            return {};
        const std::size_t id = ++m_shared->lastId;
        m_shared->entries.push_back(std::make_unique<Entry>(Entry{id, std::move(listener)}));
        return Subscription([weak = std::weak_ptr<Shared>(m_shared), id] {
            if (const auto shared = weak.lock())
                shared->remove(id);
        });
    }

    // Calls every callback with `value`. False when the list was closed or
    // destroyed meanwhile; the caller must then not touch what owns the list.
    bool notify(const Value& value)
    {
        const std::shared_ptr<Shared> shared = m_shared;
        ++shared->depth;
        for (std::size_t i = 0, count = shared->entries.size(); i < count && !shared->closed; ++i) {
            Entry& entry = *shared->entries[i];
            if (!entry.active)
                continue;
            try {
                entry.listener(value);
            } catch (...) {
                reportUncaught(std::current_exception());
            }
        }
        --shared->depth;
        shared->compact();
        return !shared->closed;
    }

    // Drops every callback for good; later additions are ignored.
    void close()
    {
        m_shared->closed = true;
        m_shared->dirty = true;
        for (const auto& entry : m_shared->entries)
            entry->active = false;
        m_shared->compact();
    }

private:
    struct Entry {
        std::size_t id;
        Listener listener;
        // Cleared instead of destroying the callback, which may be running.
        bool active = true;
    };

    // Shared with the subscriptions, so a subscription may outlive the list.
    struct Shared {
        // Entries are boxed so that adding during a call cannot move the
        // callback being called.
        std::vector<std::unique_ptr<Entry>> entries;
        std::size_t lastId = 0;
        int depth = 0;
        bool closed = false;
        bool dirty = false;

        void remove(std::size_t id)
        {
            for (const auto& entry : entries) {
                if (entry->id == id) {
                    entry->active = false;
                    dirty = true;
                }
            }
            compact();
        }

        void compact()
        {
            if (depth > 0 || !dirty)
                return;
            dirty = false;
            std::vector<std::unique_ptr<Entry>> dropped = std::exchange(entries, {});
            for (auto& entry : dropped)
                if (entry->active)
                    entries.push_back(std::move(entry));
            // Destroying the dropped callbacks may cancel other subscriptions,
            // which then find `entries` consistent.
        }
    };

    std::shared_ptr<Shared> m_shared;
};

} // namespace tk
