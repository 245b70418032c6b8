#pragma once

#include <QObject>

#include <chrono>
#include <functional>
#include <memory>

namespace firebase {
class DataSnapshot;
class ValueListener;
} // namespace firebase
namespace tk {
class Timer;
} // namespace tk

// A chat's live query, followed while it is started: each value goes to
// `onValue`. A failed stream is opened again after kRetryDelay on the
// toolkit's clock, for as long as the subscription is started; stopping it,
// or its owner going, ends both the stream and a pending retry.
class ChatSubscription final : public QObject {
    Q_OBJECT

public:
    static constexpr std::chrono::milliseconds kRetryDelay{5000};

    using Open = std::function<std::unique_ptr<firebase::ValueListener>()>;
    using OnValue = std::function<void(const firebase::DataSnapshot&)>;

    ChatSubscription(Open open, OnValue onValue, QObject* parent = nullptr);
    ~ChatSubscription() override;
    Q_DISABLE_COPY_MOVE(ChatSubscription)

    // Opens the stream anew (a running one is closed first).
    void start();
    void stop();
    // Started: the stream is open, or a retry is pending.
    [[nodiscard]] bool isStarted() const { return m_listener || m_retry; }
    [[nodiscard]] bool isRetryPending() const { return m_retry != nullptr; }

private:
    void onFailure(const QString& reason);

    Open m_open;
    OnValue m_onValue;
    std::unique_ptr<firebase::ValueListener> m_listener;
    std::unique_ptr<tk::Timer> m_retry;
};
