#pragma once

#include <QString>

#include <string>

namespace firebase {

// A key inside a stored node, with the database's key order precomputed: keys
// that read as 32-bit integers ("-3", "7", "42") come first in numeric order,
// then every other key in text order. "1" and "01" tie as numbers and then
// order by length.
class ChildKey final {
public:
    explicit ChildKey(std::string name);
    explicit ChildKey(const QString& name) : ChildKey(name.toStdString()) {}

    [[nodiscard]] const std::string& name() const { return m_name; }

    // Negative, zero or positive as `a` sorts before, with or after `b`.
    [[nodiscard]] static int compare(const ChildKey& a, const ChildKey& b);

    bool operator==(const ChildKey& other) const { return m_name == other.m_name; }

private:
    std::string m_name;
    bool m_isInteger = false;
    qint32 m_integer = 0;
};

struct ChildKeyLess {
    bool operator()(const ChildKey& a, const ChildKey& b) const { return ChildKey::compare(a, b) < 0; }
};

} // namespace firebase
