#pragma once

#include "toolkit/json/json_fwd.h"

#include <QString>
#include <QStringList>

#include <memory>

// The chain of location choices of the client registration form: the data's
// countries (key "data": a list of {"country", "states"}), each country's
// states ({"state", "cities"}), each state's cities ({"city", "college"}) and
// each city's colleges ({"college1"}). Names match by exact text. A name
// that matches no entry, or data of another shape, offers nothing.
class LocationLists final {
public:
    // Empty data (the form's start) offers nothing at any step.
    explicit LocationLists(const tk::Json& data);
    ~LocationLists();
    LocationLists(const LocationLists&) = delete;
    LocationLists& operator=(const LocationLists&) = delete;

    // The state names of `country`; forgets every state, city and college
    // offered before.
    QStringList chooseCountry(const QString& country);
    // The city names of `state` among the offered states; forgets the cities
    // and colleges offered before.
    QStringList chooseState(const QString& state);
    // The college names of `city` among the offered cities.
    [[nodiscard]] QStringList chooseCity(const QString& city) const;

private:
    struct Lists;
    std::unique_ptr<Lists> m_lists;
};
