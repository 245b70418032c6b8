#include "app/screens/sign_up/location_lists.h"

#include "app/helpers/ui_helper_noe.h"
#include "toolkit/json/json.h"

namespace {

// The first member of `list` whose `key` is the text `name`; null when none
// is, or `list` is not a list of objects.
const tk::Json& firstNamed(const tk::Json& list, const char* key, const QString& name)
{
    static const tk::Json none;
    if (!list.is_array())
        return none;
    const std::string wanted = name.toStdString();
    for (const tk::Json& entry : list)
        if (entry.is_object() && entry.contains(key) && entry[key].is_string() && entry[key] == wanted)
            return entry;
    return none;
}

// The texts under `key` of the list's entries, leaving out the others.
QStringList namesOf(const tk::Json& list, const char* key)
{
    QStringList names;
    if (!list.is_array())
        return names;
    for (const tk::Json& entry : list)
        if (entry.is_object() && entry.contains(key) && entry[key].is_string())
            names.append(entry[key].get<QString>());
    return names;
}

const tk::Json& memberOf(const tk::Json& entry, const char* key)
{
    static const tk::Json none;
    return entry.is_object() && entry.contains(key) ? entry[key] : none;
}

} // namespace

struct LocationLists::Lists {
    tk::Json data;
    tk::Json states;
    tk::Json cities;
};

LocationLists::LocationLists(const tk::Json& data) : m_lists(std::make_unique<Lists>(Lists{.data = data}))
{}

LocationLists::~LocationLists() = default;

QStringList LocationLists::chooseCountry(const QString& country)
{
    m_lists->states = nullptr;
    m_lists->cities = nullptr;
    if (UIHelper::isStringNOE(country))
        return {};
    m_lists->states = memberOf(firstNamed(memberOf(m_lists->data, "data"), "country", country), "states");
    return namesOf(m_lists->states, "state");
}

QStringList LocationLists::chooseState(const QString& state)
{
    m_lists->cities = nullptr;
    if (UIHelper::isStringNOE(state))
        return {};
    m_lists->cities = memberOf(firstNamed(m_lists->states, "state", state), "cities");
    return namesOf(m_lists->cities, "city");
}

QStringList LocationLists::chooseCity(const QString& city) const
{
    if (UIHelper::isStringNOE(city))
        return {};
    return namesOf(memberOf(firstNamed(m_lists->cities, "city", city), "college"), "college1");
}
