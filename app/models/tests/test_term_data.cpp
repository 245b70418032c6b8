/*
 * Converts a test's instructions to and from JSON; a blank "terms_url" is valid, but a missing one
 * fails the read.
 */
#include "app/models/tests/test_term_data.h"

#include "toolkit/json/json.h"
#include "toolkit/json/strict_reader.h"

TestTermData TestTermData::fromJson(const tk::Json& json)
{
    const tk::StrictReader read(json);
    return {.id = read.text("id"),
            .testId = read.text("test_id"),
            .terms = read.text("terms"),
            .termsUrl = read.text("terms_url")};
}

tk::Json TestTermData::toJson() const
{
    return {{"id", id}, {"test_id", testId}, {"terms", terms}, {"terms_url", termsUrl}};
}
