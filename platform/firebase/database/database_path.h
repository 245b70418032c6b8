#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace firebase {

// A location in the database: a list of keys, validated when made, so that no
// outside text can change what a request addresses. A key is 1 to 768 bytes
// of UTF-8 without ". # $ [ ]", "/" or ASCII control characters; a path has at
// most 32 keys.
class DatabasePath final {
public:
    static constexpr int kMaxKeyBytes = 768;
    static constexpr int kMaxDepth = 32;

    // The root.
    DatabasePath() = default;

    // "a/b/c"; one leading and one trailing "/" are ignored, so "/a/b/" is
    // "a/b" and "" or "/" is the root. Throws DatabaseException
    // "invalid-path" for an empty key ("a//b"), a forbidden character, a key
    // that is too long or a path that is too deep.
    [[nodiscard]] static DatabasePath parse(QStringView path);
    // Why `key` is not a valid key, or an empty text when it is.
    [[nodiscard]] static QString keyProblem(QStringView key);

    [[nodiscard]] DatabasePath child(QStringView relativePath) const;
    [[nodiscard]] DatabasePath child(const DatabasePath& relative) const;
    // nullopt at the root.
    [[nodiscard]] std::optional<DatabasePath> parent() const;
    // The last key; a null QString at the root.
    [[nodiscard]] QString key() const;

    [[nodiscard]] bool isRoot() const { return m_keys.isEmpty(); }
    [[nodiscard]] const QStringList& keys() const { return m_keys; }
    // "a/b/c", empty at the root.
    [[nodiscard]] QString toString() const { return m_keys.join(QLatin1Char('/')); }

    // Whether `other` is this location or lies below it.
    [[nodiscard]] bool contains(const DatabasePath& other) const;
    // `other` as seen from this location, which must contain it.
    [[nodiscard]] DatabasePath relative(const DatabasePath& other) const;

    bool operator==(const DatabasePath&) const = default;

private:
    explicit DatabasePath(QStringList keys);

    QStringList m_keys;
};

} // namespace firebase
