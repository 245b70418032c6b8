#include "app/storage/key_serialiser.h"

#include <utility>

KeySerialiser::Turn::Turn(KeySerialiser* owner, QString key, std::shared_ptr<tk::Completer<>> done)
    : m_owner(owner), m_key(std::move(key)), m_done(std::move(done))
{}

KeySerialiser::Turn::Turn(Turn&& other) noexcept
    : m_owner(other.m_owner), m_key(std::move(other.m_key)), m_done(std::move(other.m_done))
{}

KeySerialiser::Turn::~Turn()
{
    if (m_done) {
        m_owner->release(m_key, m_done);
    }
}

QCoro::Task<KeySerialiser::Turn> KeySerialiser::takeTurn(QString key)
{
    auto done = std::make_shared<tk::Completer<>>();
    const std::shared_ptr<tk::Completer<>> previous = std::exchange(m_lastTurn[key], done);
    if (previous) {
        co_await previous->future();
    }
    co_return Turn(this, std::move(key), std::move(done));
}

void KeySerialiser::release(const QString& key, const std::shared_ptr<tk::Completer<>>& done)
{
    const auto last = m_lastTurn.constFind(key);
    if (last != m_lastTurn.cend() && *last == done) {
        m_lastTurn.erase(last);
    }
    // Resumes the turn waiting for this one, if any, before returning.
    done->complete();
}
