#pragma once

#include <QCoreApplication>

#include <memory>

namespace tk {

// Holds the process-wide object of type T: made on first use and deleted from
// the application object's destructor, while Qt is still whole. An object
// owning a network manager has to go by then: left to static destruction, the
// manager's connection thread runs on past main() and can crash the exit.
template<typename T>
class ApplicationWide final {
public:
    // The object, made by `make` (a callable giving a std::unique_ptr<T>)
    // when there is none: on first use, or after reset.
    template<typename Make>
    [[nodiscard]] static T& get(Make&& make)
    {
        std::unique_ptr<T>& held = holder();
        if (!held) {
            held = make();
            [[maybe_unused]] static const bool deletedWithApplication = (qAddPostRoutine(&reset), true);
        }
        return *held;
    }

    static void reset() { holder().reset(); }

private:
    static std::unique_ptr<T>& holder()
    {
        static std::unique_ptr<T> held;
        return held;
    }
};

} // namespace tk
