/*
 * Turns one optional database URL to and from a JSON object and into text: toJson dumps what toMap
 * builds, while toString formats the field directly.
 */
#include "app/models/accounts/firebase_details.h"

#include "toolkit/json/json.h"
#include "toolkit/json/strict_reader.h"
#include "toolkit/text/dart_text.h"

FirebaseDetails FirebaseDetails::fromMap(const tk::Json& map)
{
    const tk::StrictReader read(map);
    return {.databaseURL = read.optText("databaseURL")};
}

tk::Json FirebaseDetails::toMap() const
{
    tk::Json map = tk::Json::object();
    // An empty value writes an explicit null, so the key is present either way.
    map["databaseURL"] = databaseURL ? tk::Json(*databaseURL) : tk::Json();
    return map;
}

QString FirebaseDetails::toJson() const
{
    return QString::fromUtf8(tk::dumpJson(toMap()));
}

QString FirebaseDetails::toString() const
{
    return u"FirebaseDetails(databaseURL: " % (databaseURL ? tk::dartText(*databaseURL) : tk::dartText(nullptr)) % u')';
}
