#include "toolkit/json/json_drop.h"

#include "toolkit/json/json.h"

namespace tk {
namespace {

// Empties the objects and arrays of `json` from the leaves up. Below
// kMaxJsonDepth, which no parsed tree passes, the rest is left to nlohmann
// rather than to the stack.
void emptyTree(Json& json, int depth)
{
    const auto emptyValue = [depth](Json& value) {
        if (value.is_structured() && depth < kMaxJsonDepth)
            emptyTree(value, depth + 1);
    };
    if (auto* object = json.get_ptr<Json::object_t*>()) {
        for (auto& member : *object)
            emptyValue(member.second);
        object->clear();
    } else if (auto* array = json.get_ptr<Json::array_t*>()) {
        for (Json& element : *array)
            emptyValue(element);
        array->clear();
    }
}

} // namespace

void dropJson(Json& json)
{
    emptyTree(json, 0);
    json = nullptr;
}

} // namespace tk
