#pragma once

// How the request pipeline sends a call, in the order the endpoint tables use.
enum class RequestType {
    GET,      // GET of base URL + path, fields in the query
    GET_RAW,  // GET of a complete URL the server sent, fields in the query
    POST,     // multipart form of the body's fields
    POST_RAW, // the body as JSON text
    PUT,
};
