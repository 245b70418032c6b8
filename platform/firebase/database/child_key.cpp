/*
 * Reads each name once, at construction, and notes whether it is an integer and which one, so
 * compare() need not parse while keys are being sorted. The order is total and agrees with
 * operator==: zero means that the two names are the same text.
 */
#include "platform/firebase/database/child_key.h"

#include <algorithm>
#include <charconv>
#include <limits>

namespace firebase {
namespace {

// At most ten digits after an optional minus, within the 32-bit range.
bool readInteger(const std::string& name, qint32& value)
{
    const bool negative = !name.empty() && name.front() == '-';
    const std::size_t digits = name.size() - (negative ? 1 : 0);
    if (digits == 0 || digits > 10)
        return false;
    const char* first = name.data() + (negative ? 1 : 0);
    const char* last = name.data() + name.size();
    if (!std::all_of(first, last, [](char c) { return c >= '0' && c <= '9'; }))
        return false;
    // Ten digits are at most 9999999999, so from_chars() cannot overflow 64 bits. "2147483648"
    // gets this far, fails the range check below and so sorts as text.
    qint64 magnitude = 0;
    std::from_chars(first, last, magnitude);
    const qint64 signedValue = negative ? -magnitude : magnitude;
    if (signedValue < std::numeric_limits<qint32>::min() || signedValue > std::numeric_limits<qint32>::max())
        return false;
    value = qint32(signedValue);
    return true;
}

template<typename T>
int compareThreeWay(const T& a, const T& b)
{
    return a < b ? -1 : (b < a ? 1 : 0);
}

} // namespace

ChildKey::ChildKey(std::string name) : m_name(std::move(name))
{
    m_isInteger = readInteger(m_name, m_integer);
}

int ChildKey::compare(const ChildKey& a, const ChildKey& b)
{
    if (a.m_isInteger && b.m_isInteger) {
        if (const int byNumber = compareThreeWay(a.m_integer, b.m_integer))
            return byNumber;
        if (const int byLength = compareThreeWay(a.m_name.size(), b.m_name.size()))
            return byLength;
        // The names can still differ here: "-0" and "00" are both zero and two characters long.
        return a.m_name.compare(b.m_name);
    }
    if (a.m_isInteger != b.m_isInteger)
        return a.m_isInteger ? -1 : 1;
    return a.m_name.compare(b.m_name);
}

} // namespace firebase
