/*
 * Words a kind mismatch, so a text read of a key holding a bool says it "holds a bool, not a
 * text".
 */
#include "platform/preferences/preferences_error.h"

#include <string>

namespace preferences {
namespace {

std::string describeMismatch(const QString& key, ValueKind requested, ValueKind stored)
{
    return "preference \"" + key.toStdString() + "\" holds " + std::string(kindName(stored)) + ", not " +
           std::string(kindName(requested));
}

} // namespace

// The base is built first, so the message reads `key` before the move empties it.
KindError::KindError(QString key, ValueKind requested, ValueKind stored)
    : PreferencesError(describeMismatch(key, requested, stored)),
      m_key(std::move(key)),
      m_requested(requested),
      m_stored(stored)
{}

} // namespace preferences
