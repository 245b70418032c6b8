/*
 * Builds the end-of-attempt request body; toJson writes only what additionalAttributes holds and
 * does no lookup itself.
 */
#include "app/models/tests/end_test_attempt_request_resource.h"

#include "app/storage/local_repo.h"
#include "toolkit/json/json.h"
#include "toolkit/text/dart_text.h"

std::optional<PretestData> EndTestAttemptRequestResource::fetchAdditionalAttributes(const QString& seriesId)
{
    return LocalRepo().getPretestData(seriesId);
}

tk::Json EndTestAttemptRequestResource::toJson() const
{
    // Both numbers go out as texts: 90 seconds as "90", 12 marks as "12.0".
    tk::Json json = {{"id", id},
                     {"answer", answer},
                     {"time_remaining", QString::number(timeRemaining)},
                     {"marks", tk::dartText(marks)}};
    // Without pre-test answers the key is left out, not sent as null.
    if (additionalAttributes)
        json["additional_attributes"] = additionalAttributes->toJson();
    return json;
}
