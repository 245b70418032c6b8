/*
 * Converts the reply envelope from and to JSON, reading the message under either of two keys but
 * writing it back under "message" alone.
 */
#include "app/api/custom_response_model.h"

#include "toolkit/json/format_error.h"
#include "toolkit/json/strict_reader.h"

namespace {

QString messageOf(const tk::Json& json)
{
    for (const char* key : {"message", "msg"}) {
        const auto member = json.find(key);
        if (member == json.end())
            continue;
        // A present key settles the matter: {"message": null, "msg": "ok"} throws here and does
        // not go on to "msg".
        if (!member->is_string())
            throw tk::FormatError("expected a string, got " + std::string(tk::describeKind(*member)), key);
        return member->get<QString>();
    }
    return QString();
}

} // namespace

CustomResponseModel CustomResponseModel::fromJson(const tk::Json& json)
{
    const tk::StrictReader read(json);
    return {.status = read.integer("status"), .message = messageOf(json), .data = read.raw("data")};
}

tk::Json CustomResponseModel::toJson() const
{
    tk::Json json = tk::Json::object();
    json["status"] = status;
    json["message"] = message;
    json["data"] = data;
    return json;
}
