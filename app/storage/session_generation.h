#pragma once

#include <QtGlobal>

// The signed-in session the app is in, as a number that every sign-out
// raises. Code that stores what an awaited reply brought takes a SessionFence
// before it asks and stores only while the fence holds, so a reply that lands
// after a sign-out never brings the previous account's data back (into the
// store, a cookie jar, a cache or the session's other holders). A sign-in
// does not raise it: what a signed-out app asks for is no account's data.
class SessionGeneration final {
public:
    SessionGeneration() = delete;

    [[nodiscard]] static quint64 current();
    // The sign-out calls it first, before anything is wiped.
    static void raise();
};

// The session current when it was made.
class SessionFence final {
public:
    SessionFence();

    // Whether that session is still the current one.
    [[nodiscard]] bool holds() const;

private:
    quint64 m_generation;
};
