/*
 * Gives read access to a tree in stored form without copying it. The public constructor puts the
 * tree under shared ownership, and child() and children() return snapshots that point at a node
 * inside it, so one small child keeps the whole tree in memory. Lookups work on the stored form,
 * while value() converts it anew at each call.
 */
#include "platform/firebase/database/data_snapshot.h"

#include "platform/firebase/database/database_path.h"
#include "platform/firebase/database/readable_value.h"

#include "toolkit/json/json.h"

namespace firebase {
namespace {

// One shared null, so that an absent snapshot still has a value to point at: m_stored is
// dereferenced throughout without a check.
const std::shared_ptr<const tk::Json>& nothing()
{
    static const auto null = std::make_shared<const tk::Json>();
    return null;
}

} // namespace

DataSnapshot::DataSnapshot() : m_stored(nothing())
{}

DataSnapshot::DataSnapshot(QString key, tk::Json stored)
    : m_key(std::move(key)), m_stored(std::make_shared<const tk::Json>(std::move(stored)))
{}

DataSnapshot::DataSnapshot(QString key, std::shared_ptr<const tk::Json> stored)
    : m_key(std::move(key)), m_stored(std::move(stored))
{}

bool DataSnapshot::exists() const
{
    return !m_stored->is_null();
}

tk::Json DataSnapshot::value() const
{
    return readableValue(*m_stored);
}

std::vector<DataSnapshot> DataSnapshot::children() const
{
    std::vector<DataSnapshot> children;
    if (!m_stored->is_object())
        return children;
    children.reserve(m_stored->size());
    for (const auto& [key, member] : m_stored->items())
        // Shares ownership of the whole tree while pointing at the member.
        children.push_back(
            DataSnapshot(QString::fromStdString(key), std::shared_ptr<const tk::Json>(m_stored, &member)));
    return children;
}

qsizetype DataSnapshot::childrenCount() const
{
    return m_stored->is_object() ? qsizetype(m_stored->size()) : 0;
}

DataSnapshot DataSnapshot::child(const QString& path) const
{
    const DatabasePath relative = DatabasePath().child(path);
    const tk::Json* node = m_stored.get();
    for (const QString& key : relative.keys()) {
        // Anything but an object gives end(), so in {"a": 5} the path "a/b" is absent rather than
        // an error. The result still carries the key asked for, "b".
        const auto found = node->is_object() ? node->find(key.toStdString()) : node->end();
        if (found == node->end())
            return DataSnapshot(relative.key(), nothing());
        node = &*found;
    }
    return DataSnapshot(relative.key(), std::shared_ptr<const tk::Json>(m_stored, node));
}

bool DataSnapshot::hasChild(const QString& path) const
{
    return child(path).exists();
}

bool DataSnapshot::operator==(const DataSnapshot& other) const
{
    // tk::Json compares objects by members in order, which is what a listener
    // must notice: a change of order is a change.
    return m_key == other.m_key && *m_stored == *other.m_stored;
}

} // namespace firebase
