#pragma once

#include <QString>

#include <functional>

// What holds traces of the signed-in account outside the preferences store
// (caches, web pages' cookies and storage) and lives in a part of the app
// that the sign-out may not reach directly registers how to empty it; every
// sign-out runs them all. UI thread only.
class AccountTraces final {
public:
    AccountTraces() = delete;

    // Registering a name again replaces its clearer.
    static void add(const QString& name, std::function<void()> clear);
    // Runs every clearer, in the order first registered; a failing one goes
    // to the uncaught-error handler and the others still run.
    static void clearAll();
    // For tests only.
    static void removeForTesting(const QString& name);
};
