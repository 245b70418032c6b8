/*
 * Converts the instructions reply to and from JSON, leaving the instructions themselves to
 * TestTermData.
 */
#include "app/models/tests/test_term.h"

#include "toolkit/json/json.h"
#include "toolkit/json/strict_reader.h"

TestTerm TestTerm::fromJson(const tk::Json& json)
{
    const tk::StrictReader read(json);
    // "status" must still be an integer, though its value is not used.
    return {.status = read.integer("status"),
            .msg = read.text("msg"),
            .data = read.record("data", &TestTermData::fromJson)};
}

tk::Json TestTerm::toJson() const
{
    return {{"status", status}, {"msg", msg}, {"data", data.toJson()}};
}
