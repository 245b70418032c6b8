#pragma once

#include "toolkit/bloc/bloc_core.h"
#include "toolkit/widgets/child_slot.h"

#include <functional>
#include <memory>
#include <stdexcept>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace tk {

// No scope above a widget provides the type asked for.
class ProviderNotFound final : public std::logic_error {
public:
    explicit ProviderNotFound(const char* typeName);
};

// Holds controllers by type for every widget below it (its child and all
// that is built inside it). Each is made by its factory on the first lookup
// and lives as long as the scope; a scope owned by a screen therefore
// releases its controllers with the screen. An inner scope shadows an outer
// one for the types it provides.
class ProviderScope final : public ChildSlot {
    Q_OBJECT

public:
    explicit ProviderScope(QWidget* parent = nullptr);
    // The widgets below go first, as they use the controllers; then the
    // controllers, newest first, so one may rely on those made before it.
    ~ProviderScope() override;
    Q_DISABLE_COPY_MOVE(ProviderScope)

    template<typename T>
    void provide(std::function<std::unique_ptr<T>()> factory)
    {
        provideErased(typeid(T), [factory = std::move(factory)]() -> std::shared_ptr<void> {
            std::unique_ptr<T> made = factory();
            if constexpr (std::is_base_of_v<BlocCore, T>) {
                // A controller is closed before its own destructor runs, so a
                // handler its members resume while they go sees it as done.
                return std::shared_ptr<T>(made.release(), [](T* controller) {
                    controller->close();
                    delete controller;
                });
            } else {
                return made;
            }
        });
    }

    // This scope's own `T`, made now if it was not yet; null when this scope
    // does not provide `T`.
    template<typename T>
    [[nodiscard]] T* find() const
    {
        return static_cast<T*>(findErased(typeid(T)));
    }

    // Whether this scope has made its `T` already.
    template<typename T>
    [[nodiscard]] bool isMade() const
    {
        return isMadeErased(typeid(T));
    }

    // The instance of `type` in the nearest scope above `context` (the
    // context included) that provides it. A widget outside the root
    // navigator's window (a screen being made before it is pushed) sees what a
    // page on the root navigator sees. Use tk::read.
    [[nodiscard]] static void* lookup(const QWidget* context, std::type_index type, const char* typeName);

private:
    struct Entry {
        std::function<std::shared_ptr<void>()> factory;
        std::shared_ptr<void> instance;
        bool making = false;
    };

    void provideErased(std::type_index type, std::function<std::shared_ptr<void>()> factory);
    [[nodiscard]] void* findErased(std::type_index type) const;
    [[nodiscard]] bool isMadeErased(std::type_index type) const;

    mutable std::unordered_map<std::type_index, Entry> m_entries;
    // Made instances in the order they were made.
    mutable std::vector<std::type_index> m_made;
};

// The controller of type `T` for `context`: `tk::read<DashboardBloc>(this)`.
// Throws ProviderNotFound when no scope provides it.
template<typename T>
[[nodiscard]] T& read(const QWidget* context)
{
    return *static_cast<T*>(ProviderScope::lookup(context, typeid(T), typeid(T).name()));
}

} // namespace tk
