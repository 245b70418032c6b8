#pragma once

#include <memory>
#include <utility>

// The one process-wide instance of `Interface`: made by `makeDefault` on
// first use, or the one a test put in its place.
template<typename Interface>
class SharedInstance {
public:
    template<typename MakeDefault>
    [[nodiscard]] static Interface& get(MakeDefault makeDefault)
    {
        std::unique_ptr<Interface>& instance = slot();
        if (!instance)
            instance = makeDefault();
        return *instance;
    }
    // None goes back to the default at the next get().
    static void replace(std::unique_ptr<Interface> instance) { slot() = std::move(instance); }

private:
    static std::unique_ptr<Interface>& slot()
    {
        static std::unique_ptr<Interface> instance;
        return instance;
    }
};
