/*
 * Converts the presigned-URL reply to and from JSON, with all three members optional.
 */
#include "app/models/uploads/presigned_url_response_model.h"

#include "app/models/json_or_null.h"
#include "toolkit/json/json.h"
#include "toolkit/json/strict_reader.h"

PresignedUrlResponseModel PresignedUrlResponseModel::fromJson(const tk::Json& json)
{
    const tk::StrictReader read(json);
    return {.status = read.optInteger("status"),
            .data = read.optRecord("data", &PresignedUrlData::fromJson),
            .msg = read.optText("msg")};
}

tk::Json PresignedUrlResponseModel::toJson() const
{
    tk::Json json = tk::Json::object();
    json["status"] = jsonOrNull(status);
    // A missing "data" leaves its key out, while "status" and "msg" are written as null; both
    // forms read back as none.
    if (data) {
        json["data"] = data->toJson();
    }
    json["msg"] = jsonOrNull(msg);
    return json;
}
