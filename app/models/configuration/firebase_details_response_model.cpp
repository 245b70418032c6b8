/*
 * Checks the whole envelope of the lookup reply before its payload: the three discarded reads are
 * there for their exceptions alone, and dropping one would let a malformed reply through.
 */
#include "app/models/configuration/firebase_details_response_model.h"

#include "toolkit/json/strict_reader.h"

FirebaseDetailsResponseModel FirebaseDetailsResponseModel::fromJson(const tk::Json& json)
{
    const tk::StrictReader read(json);
    (void)read.integer("status");
    (void)read.text("msg");
    (void)read.text("message");
    return {.data = read.record("data", &RemoteFirebaseData::fromJson)};
}
