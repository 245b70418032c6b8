#pragma once

#include <QString>

#include <array>

namespace firebase {

// Keys for new children that sort in creation order, made on the client: 8
// characters of the time in milliseconds, then 12 random characters, all from
// an alphabet in ASCII order so that text order is creation order. Two keys in
// the same millisecond share the time part and the second one's random part is
// the first one's plus one, so they still sort in order.
class PushIdGenerator final {
public:
    static constexpr QLatin1StringView kAlphabet{"-0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ_abcdefghijklmnopqrstuvwxyz"};
    static constexpr int kLength = 20;

    // The generator the database references share, so keys from different
    // references of one process never tie.
    [[nodiscard]] static PushIdGenerator& shared();

    // Takes the time from tk::clock().
    [[nodiscard]] QString next();

private:
    static constexpr int kTimeCharacters = 8;
    static constexpr int kRandomCharacters = kLength - kTimeCharacters;

    qint64 m_lastTime = -1;
    // Indexes into kAlphabet.
    std::array<int, kRandomCharacters> m_random{};
};

} // namespace firebase
