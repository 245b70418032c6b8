#pragma once

#include <memory>
#include <utility>

namespace tk {

// A record compared by identity: two wrappers are equal when they hold the
// same object, as copies of one wrapper do, not when their contents match.
// A state carrying freshly parsed records therefore always counts as new.
template<typename T>
class Identity final {
public:
    explicit Identity(T value) : m_object(std::make_shared<const T>(std::move(value))) {}

    [[nodiscard]] const T& get() const { return *m_object; }
    const T& operator*() const { return *m_object; }
    const T* operator->() const { return m_object.get(); }

    friend bool operator==(const Identity& a, const Identity& b) { return a.m_object == b.m_object; }

private:
    std::shared_ptr<const T> m_object;
};

} // namespace tk
