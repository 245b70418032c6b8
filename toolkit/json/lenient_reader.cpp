/*
 * Reads typed members out of a JSON value, with a fallback where a member does not fit. The typed
 * getters go through find, which checks presence and kind before the conversion, so get meets only
 * a matching value. Lists are filtered element by element, and nested objects are handed out
 * without copying.
 */
#include "toolkit/json/lenient_reader.h"

#include "toolkit/json/json.h"

namespace tk {

LenientReader::LenientReader(const Json& json) : m_json(&json)
{}

bool LenientReader::has(std::string_view key) const
{
    return findMember(*m_json, key) != nullptr;
}

const Json& LenientReader::raw(std::string_view key) const
{
    return memberOrNull(*m_json, key);
}

const Json* LenientReader::find(std::string_view key, JsonKind kind) const
{
    const Json* member = findMember(*m_json, key);
    return member != nullptr && isKind(*member, kind) ? member : nullptr;
}

QString LenientReader::text(std::string_view key, const QString& fallback) const
{
    const Json* member = find(key, JsonKind::Text);
    return member != nullptr ? member->get<QString>() : fallback;
}

qint64 LenientReader::integer(std::string_view key, qint64 fallback) const
{
    const Json* member = find(key, JsonKind::Integer);
    // The Integer kind has ruled out unsigned values above the qint64 range, so this conversion
    // cannot wrap.
    return member != nullptr ? member->get<qint64>() : fallback;
}

double LenientReader::number(std::string_view key, double fallback) const
{
    const Json* member = find(key, JsonKind::Number);
    return member != nullptr ? member->get<double>() : fallback;
}

bool LenientReader::boolean(std::string_view key, bool fallback) const
{
    const Json* member = find(key, JsonKind::Boolean);
    return member != nullptr ? member->get<bool>() : fallback;
}

QStringList LenientReader::strings(std::string_view key) const
{
    QStringList strings;
    if (const Json* list = find(key, JsonKind::List)) {
        for (const Json& element : *list) {
            if (element.is_string()) {
                strings.push_back(element.get<QString>());
            }
        }
    }
    return strings;
}

LenientReader LenientReader::object(std::string_view key) const
{
    // An absent member yields the static null of memberOrNull, so the new reader still has a value
    // to point at and its lookups fall back.
    return LenientReader(raw(key));
}

std::vector<const Json*> LenientReader::objectsOf(std::string_view key) const
{
    std::vector<const Json*> objects;
    if (const Json* list = find(key, JsonKind::List)) {
        for (const Json& element : *list) {
            if (element.is_object()) {
                // Points into the list itself, so it holds only while that list is alive and
                // unchanged.
                objects.push_back(&element);
            }
        }
    }
    return objects;
}

} // namespace tk
