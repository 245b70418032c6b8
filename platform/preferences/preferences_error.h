#pragma once

#include "platform/preferences/value_kind.h"

#include <QString>

#include <stdexcept>

namespace preferences {

// Everything the preferences store raises. Messages name keys and paths but
// never a stored value, since values include auth tokens.
class PreferencesError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The store could not be opened: its folder or file could not be made
// owner-only, the file is not a preferences database, or Qt's SQLite driver is
// missing.
class OpenError final : public PreferencesError {
public:
    using PreferencesError::PreferencesError;
};

// A typed read of a key that holds a value of another kind.
class KindError final : public PreferencesError {
public:
    KindError(QString key, ValueKind requested, ValueKind stored);

    [[nodiscard]] const QString& key() const noexcept { return m_key; }
    [[nodiscard]] ValueKind requested() const noexcept { return m_requested; }
    [[nodiscard]] ValueKind stored() const noexcept { return m_stored; }

private:
    QString m_key;
    ValueKind m_requested;
    ValueKind m_stored;
};

} // namespace preferences
