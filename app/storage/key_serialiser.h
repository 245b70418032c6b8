#pragma once

#include "toolkit/async/completer.h"

#include <QHash>
#include <QString>

#include <qcoro/qcorotask.h>

#include <memory>

// Runs read-change-write operations on one key one at a time, in the order
// they asked, so that an operation that suspends between its read and its
// write cannot lose another's change. Operations on different keys do not
// wait for each other. Everything runs on one thread: there are no locks, only
// a queue of waiters per key.
class KeySerialiser final {
public:
    // The right to change one key, held until destroyed; the next operation
    // waiting for the key then resumes at once.
    class Turn final {
    public:
        Turn(Turn&& other) noexcept;
        Turn& operator=(Turn&&) = delete;
        Turn(const Turn&) = delete;
        Turn& operator=(const Turn&) = delete;
        ~Turn();

    private:
        friend KeySerialiser;
        Turn(KeySerialiser* owner, QString key, std::shared_ptr<tk::Completer<>> done);

        KeySerialiser* m_owner;
        QString m_key;
        std::shared_ptr<tk::Completer<>> m_done;
    };

    KeySerialiser() = default;
    Q_DISABLE_COPY_MOVE(KeySerialiser)

    // Completes once every turn on `key` asked for earlier has ended.
    [[nodiscard]] QCoro::Task<Turn> takeTurn(QString key);

private:
    void release(const QString& key, const std::shared_ptr<tk::Completer<>>& done);

    // Per key, what the last turn asked for completes when it ends; the next
    // one to ask waits for that. A key is dropped once its last turn ends.
    QHash<QString, std::shared_ptr<tk::Completer<>>> m_lastTurn;
};
