/*
 * Turns text into a list of checked keys and does the location arithmetic on that list. parse()
 * checks the keys one by one with keyProblem(), and the constructor checks the depth; child() and
 * parent() build through the same constructor, so a joined path has its depth checked again.
 */
#include "platform/firebase/database/database_path.h"

#include "platform/firebase/common/firebase_exception.h"

#include <algorithm>

namespace firebase {
namespace {

[[noreturn]] void invalid(const QString& why)
{
    throw DatabaseException(QStringLiteral("invalid-path"), why);
}

bool isForbidden(QChar c)
{
    static constexpr QStringView kForbidden = u".#$[]/";
    return c.unicode() < 0x20 || c.unicode() == 0x7f || kForbidden.contains(c);
}

} // namespace

DatabasePath::DatabasePath(QStringList keys) : m_keys(std::move(keys))
{
    // Two valid paths can be too deep together: 20 keys joined with 13 make 33 and throw.
    if (m_keys.size() > kMaxDepth)
        invalid(QStringLiteral("a path may hold at most %1 keys").arg(kMaxDepth));
}

DatabasePath DatabasePath::parse(QStringView path)
{
    if (path.startsWith(u'/'))
        path = path.mid(1);
    if (path.endsWith(u'/'))
        path.chop(1);
    if (path.isEmpty())
        return {};
    QStringList keys;
    for (QStringView key : path.tokenize(u'/')) {
        if (const QString problem = keyProblem(key); !problem.isEmpty())
            invalid(problem);
        keys.append(key.toString());
    }
    return DatabasePath(std::move(keys));
}

QString DatabasePath::keyProblem(QStringView key)
{
    if (key.isEmpty())
        return QStringLiteral("a key may not be empty");
    if (std::any_of(key.begin(), key.end(), isForbidden))
        return QStringLiteral("a key may not hold \". # $ [ ] /\" or control characters");
    // The limit counts UTF-8 bytes, not characters: 384 letters of two bytes each just fit.
    if (key.toUtf8().size() > kMaxKeyBytes)
        return QStringLiteral("a key may be at most %1 bytes long").arg(kMaxKeyBytes);
    return {};
}

DatabasePath DatabasePath::child(QStringView relativePath) const
{
    const DatabasePath relative = parse(relativePath);
    // The other overload accepts the root and would return this same location, so a write meant
    // for a child would land on its parent.
    if (relative.isRoot())
        invalid(QStringLiteral("a child path may not be empty"));
    return child(relative);
}

DatabasePath DatabasePath::child(const DatabasePath& relative) const
{
    return DatabasePath(m_keys + relative.m_keys);
}

std::optional<DatabasePath> DatabasePath::parent() const
{
    if (isRoot())
        return std::nullopt;
    return DatabasePath(m_keys.first(m_keys.size() - 1));
}

QString DatabasePath::key() const
{
    return isRoot() ? QString() : m_keys.last();
}

bool DatabasePath::contains(const DatabasePath& other) const
{
    // Compares whole keys: "a/b" contains "a/b/c" but not "a/bc". The size test must come first,
    // as std::equal() may read as many keys from `other` as this path has.
    return other.m_keys.size() >= m_keys.size() && std::equal(m_keys.begin(), m_keys.end(), other.m_keys.begin());
}

DatabasePath DatabasePath::relative(const DatabasePath& other) const
{
    Q_ASSERT(contains(other));
    return DatabasePath(other.m_keys.mid(m_keys.size()));
}

} // namespace firebase
