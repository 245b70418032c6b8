#pragma once

#include <functional>

namespace tk {

// A registration that ends when this handle goes: destroying or cancelling it
// removes the callback it stands for. Keep it as a member of whatever the
// callback captures, so the callback can never outlive its target.
class Subscription final {
public:
    Subscription() = default;
    explicit Subscription(std::function<void()> cancel);
    Subscription(Subscription&& other) noexcept;
    Subscription& operator=(Subscription&& other) noexcept;
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    ~Subscription();

    void cancel();

private:
    std::function<void()> m_cancel;
};

} // namespace tk
