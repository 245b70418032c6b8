#pragma once

#include "app/api/header_list.h"
#include "app/api/request_type.h"
#include "toolkit/json/json.h"

#include <QString>
#include <QUrl>

// A request as the pipeline sent it: what a response answers.
struct ApiRequest {
    RequestType type = RequestType::GET;
    QUrl url;
    HeaderList headers;
};

// One HTTP answer, decoded. The body is the parsed JSON of a JSON reply (null
// for an empty one), the UTF-8 text of any other reply as a JSON string, or
// null when there is none.
struct ApiResponse {
    int statusCode = 0;
    // The HTTP reason phrase, or the pipeline's own text for the synthetic
    // session-expired answer.
    QString statusMessage;
    tk::Json data;
    // Whether the body is one whole JSON text, whatever its Content-Type
    // says. An empty body is not, nor one that breaks off: a reply whose
    // chunked framing is broken can reach the pipeline as either, with no
    // error from Qt.
    bool wholeJson = false;
    ApiRequest request;
};
