#include "app/storage/shared_store.h"

#include "platform/preferences/preferences_store.h"

#include <QCoreApplication>

#include <exception>
#include <memory>
#include <optional>

namespace {

struct State {
    std::unique_ptr<preferences::PreferencesStore> store;
    std::exception_ptr openFailure;
    std::optional<QString> testPath;
    bool closesWithApplication = false;
};

// Never destroyed: the store has to be closed while Qt SQL is still there,
// which is what the post routine below does; static destruction would come too
// late.
State& state()
{
    static State* const instance = new State;
    return *instance;
}

void close()
{
    state().store.reset();
    state().openFailure = nullptr;
}

} // namespace

preferences::PreferencesStore& SharedStore::get()
{
    State& shared = state();
    if (shared.openFailure) {
        std::rethrow_exception(shared.openFailure);
    }
    if (!shared.store) {
        try {
            shared.store = preferences::PreferencesStore::open(
                shared.testPath.value_or(preferences::PreferencesStore::defaultPath()));
        } catch (...) {
            shared.openFailure = std::current_exception();
            throw;
        }
        if (!std::exchange(shared.closesWithApplication, true)) {
            qAddPostRoutine(close);
        }
    }
    return *shared.store;
}

void SharedStore::useFileForTesting(const QString& path)
{
    close();
    state().testPath = path;
}

void SharedStore::closeForTesting()
{
    close();
}
