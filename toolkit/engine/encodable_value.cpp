/*
 * Gives EncodableValue the operations that depend on the kind it holds: comparing, hashing,
 * printing and reading it as a number or a map. Equality, hash and debug output each visit the
 * variant and recurse into the values nested in lists and maps. Equality and hash must change
 * together: both treat floating-point payloads as raw bits and both depend on the order of map
 * entries, so equal values hash alike.
 */
#include "toolkit/engine/encodable_value.h"

#include <QDebug>
#include <QHashFunctions>

#include <algorithm>
#include <bit>
#include <type_traits>

namespace tk {
namespace {

// 0.0f is 0x00000000 and -0.0f is 0x80000000, so they differ here although the built-in == calls
// them equal; two NaNs match only when all their bits do.
bool sameBits(float a, float b)
{
    return std::bit_cast<quint32>(a) == std::bit_cast<quint32>(b);
}

bool sameBits(double a, double b)
{
    return std::bit_cast<quint64>(a) == std::bit_cast<quint64>(b);
}

template<typename T>
bool sameElements(const QList<T>& a, const QList<T>& b)
{
    return std::equal(a.cbegin(), a.cend(), b.cbegin(), b.cend(), [](T x, T y) { return sameBits(x, y); });
}

// Hashes the elements as one run of bytes, which suits only element types without padding whose
// equality is equality of bits.
template<typename T>
size_t hashBits(const QList<T>& values, size_t seed)
{
    return qHashBits(values.constData(), size_t(values.size()) * sizeof(T), seed);
}

template<typename Items, typename PrintItem>
void printSeparated(QDebug& debug, const char* open, const Items& items, const char* close, PrintItem printItem)
{
    debug << open;
    const char* separator = "";
    for (const auto& item : items) {
        // The exchange yields an empty separator for the first item and a comma for later ones, so
        // a list of 1 and 2 prints as [1, 2].
        debug << std::exchange(separator, ", ");
        printItem(item);
    }
    debug << close;
}

} // namespace

std::optional<double> EncodableValue::asNumber() const
{
    if (const double* number = asDouble())
        return *number;
    if (const qint32* number = asInt32())
        return double(*number);
    // A double has 53 significant bits, so a larger 64-bit integer may be rounded:
    // 9007199254740993 comes out as 9007199254740992.
    if (const qint64* number = asInt64())
        return double(*number);
    return std::nullopt;
}

const EncodableValue& EncodableValue::operator[](QAnyStringView key) const
{
    // Shared by all misses so that a reference can be returned, which also lets lookups be chained
    // through missing keys. A hit refers into this value's own map and lasts only as long as that
    // entry.
    static const EncodableValue null;
    const EncodableMap* map = asMap();
    const EncodableValue* found = map ? map->findText(key) : nullptr;
    return found ? *found : null;
}

bool EncodableValue::operator==(const EncodableValue& other) const
{
    // Different kinds end here, so the std::get below cannot throw.
    if (m_value.index() != other.m_value.index())
        return false;
    return std::visit(
        [&other](const auto& mine) {
            using T = std::decay_t<decltype(mine)>;
            const T& theirs = std::get<T>(other.m_value);
            if constexpr (std::is_same_v<T, double>)
                return sameBits(mine, theirs);
            else if constexpr (std::is_same_v<T, QList<float>> || std::is_same_v<T, QList<double>>)
                return sameElements(mine, theirs);
            else
                return mine == theirs;
        },
        m_value);
}

size_t qHash(const EncodableValue& value, size_t seed) noexcept
{
    // The kind goes into the seed so that equal payloads of different kinds
    // (a 32-bit and a 64-bit 0) spread apart.
    seed = qHashMulti(seed, value.variant().index());
    return std::visit(
        [seed](const auto& payload) -> size_t {
            // Qt's own overloads for the payloads, which the one above hides.
            using ::qHash;
            using T = std::decay_t<decltype(payload)>;
            if constexpr (std::is_same_v<T, std::monostate>)
                return seed;
            else if constexpr (std::is_same_v<T, double>)
                return qHash(std::bit_cast<quint64>(payload), seed);
            else if constexpr (std::is_same_v<T, QList<qint32>> || std::is_same_v<T, QList<qint64>> ||
                               std::is_same_v<T, QList<float>> || std::is_same_v<T, QList<double>>)
                return hashBits(payload, seed);
            else if constexpr (std::is_same_v<T, EncodableList>)
                return qHashRange(payload.cbegin(), payload.cend(), seed);
            else if constexpr (std::is_same_v<T, EncodableMap>) {
                // Chaining makes the result depend on entry order, as map equality does; an empty
                // map hashes to the seed alone.
                size_t hash = seed;
                for (const auto& [key, entry] : payload)
                    hash = qHashMulti(hash, key, entry);
                return hash;
            } else
                return qHash(payload, seed);
        },
        value.variant());
}

QDebug operator<<(QDebug debug, const EncodableValue& value)
{
    // Restores the caller's spacing on return, since nospace() changes the stream the caller goes
    // on using.
    const QDebugStateSaver saver(debug);
    debug.nospace();
    std::visit(
        [&debug](const auto& payload) {
            using T = std::decay_t<decltype(payload)>;
            if constexpr (std::is_same_v<T, std::monostate>)
                debug << "null";
            else if constexpr (std::is_same_v<T, qint64>)
                debug << payload << "L";
            else if constexpr (std::is_same_v<T, EncodableMap>)
                printSeparated(debug, "{", payload, "}", [&debug](const EncodableMap::Entry& entry) {
                    debug << entry.first << ": " << entry.second;
                });
            else if constexpr (std::is_same_v<T, EncodableList>)
                printSeparated(debug, "[", payload, "]", [&debug](const EncodableValue& item) { debug << item; });
            else
                debug << payload;
        },
        value.variant());
    return debug;
}

} // namespace tk
