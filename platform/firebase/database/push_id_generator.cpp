/*
 * Builds each key from the clock and from random digits remembered between calls, so a key made in
 * the same millisecond continues from the one before it.
 */
#include "platform/firebase/database/push_id_generator.h"

#include "toolkit/time/clock.h"

#include <QRandomGenerator>

namespace firebase {

PushIdGenerator& PushIdGenerator::shared()
{
    static PushIdGenerator generator;
    return generator;
}

QString PushIdGenerator::next()
{
    constexpr int kBase = int(kAlphabet.size());
    const qint64 now = tk::now().toMSecsSinceEpoch();
    if (now == m_lastTime) {
        // Add one, carrying: "…zz" + 1 is "…0-" one place up.
        int position = kRandomCharacters - 1;
        // Digits at 63 wrap to 0 and pass the carry left, so a tail of 4, 63, 63 becomes 5, 0, 0.
        while (position >= 0 && m_random[std::size_t(position)] == kBase - 1)
            m_random[std::size_t(position--)] = 0;
        if (position >= 0)
            ++m_random[std::size_t(position)];
    } else {
        m_lastTime = now;
        for (int& digit : m_random)
            digit = int(QRandomGenerator::global()->bounded(kBase));
    }
    QString id(kLength, Qt::Uninitialized);
    qint64 time = now;
    // Filled from the right, lowest digit first, so the leftmost character weighs most: a time of
    // 64 ends in "0-".
    for (int position = kTimeCharacters - 1; position >= 0; --position) {
        id[position] = kAlphabet[time % kBase];
        time /= kBase;
    }
    for (int position = 0; position < kRandomCharacters; ++position)
        id[kTimeCharacters + position] = kAlphabet[m_random[std::size_t(position)]];
    return id;
}

} // namespace firebase
