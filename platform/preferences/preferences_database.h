#pragma once

#include "platform/preferences/change.h"
#include "platform/preferences/value_kind.h"

#include <QHash>
#include <QSqlDatabase>
#include <QString>

#include <memory>
#include <vector>

namespace preferences {

// The SQLite file behind a PreferencesStore: one table of (key, kind, value),
// with secure_delete on, so what is removed or replaced is overwritten in the
// file instead of lingering in its free pages, and synchronous FULL, so a
// committed write survives a crash. Each instance has a connection of its own, so several files can be open
// at once. Like every Qt SQL connection it must be used on the thread that opened it.
class PreferencesDatabase final {
public:
    // Opens the file at `path`, creating it and its folder when missing. The
    // folder is made 0700 and the file 0600 before SQLite touches it; SQLite's
    // journal takes the file's mode. Throws OpenError.
    [[nodiscard]] static std::unique_ptr<PreferencesDatabase> open(const QString& path);

    ~PreferencesDatabase();
    Q_DISABLE_COPY_MOVE(PreferencesDatabase)

    // Every stored entry. Throws OpenError when a row is not one this class
    // wrote (unknown kind, or a value of the wrong type).
    [[nodiscard]] QHash<QString, Value> loadAll() const;

    // Writes `changes` in order in one transaction: all of them or, when any
    // fails, none (false).
    [[nodiscard]] bool apply(const std::vector<Change>& changes);

    // Deletes the file (and any journal SQLite left beside it) and starts an
    // empty one at the same path: for a file that must not keep what it holds
    // and cannot be written any more. False when the file could not be
    // deleted or no new one opened; later changes then fail.
    [[nodiscard]] bool replaceFile();

private:
    PreferencesDatabase();

    void openFile(const QString& path);

    QString m_connectionName;
    QSqlDatabase m_database;
};

} // namespace preferences
