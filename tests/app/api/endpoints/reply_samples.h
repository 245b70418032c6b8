#pragma once

#include "toolkit/json/json.h"

#include <QString>

#include <initializer_list>
#include <string>
#include <utility>

// Building blocks of the sample replies and records the endpoint tests use.
namespace samples {

inline tk::Json json(const char* text)
{
    return tk::parseJson(QString::fromUtf8(text));
}

// A reply envelope: `layout` names its members in wire order; "data" is
// `data`, "total" the number of its elements (0 when it is not a list),
// "status" 200 and the others the text "Success".
inline tk::Json envelope(std::initializer_list<const char*> layout, tk::Json data)
{
    tk::Json reply = tk::Json::object();
    for (const char* key : layout) {
        const std::string member(key);
        if (member == "data") {
            reply["data"] = data;
        } else if (member == "total") {
            reply["total"] = data.is_array() ? data.size() : 0;
        } else if (member == "status") {
            reply["status"] = 200;
        } else {
            reply[member] = "Success";
        }
    }
    return reply;
}

// An object with each of `keys`, in this order, set to the empty text.
inline tk::Json blankTexts(std::initializer_list<const char*> keys)
{
    tk::Json object = tk::Json::object();
    for (const char* key : keys) {
        object[key] = "";
    }
    return object;
}

// `json` with `key` set to `value` (in its place when present, else last).
inline tk::Json with(tk::Json json, const char* key, tk::Json value)
{
    json[key] = std::move(value);
    return json;
}

inline tk::Json without(tk::Json json, const char* key)
{
    json.erase(key);
    return json;
}

} // namespace samples
