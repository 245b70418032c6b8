#pragma once

#include "toolkit/json/json_fwd.h"

#include <QHttpMultiPart>
#include <QString>

#include <memory>

// The text a request field goes out as, in a query or a form: a text as it
// is, any other value in its text form (1500.0 as "1500.0", null as "null").
[[nodiscard]] QString fieldText(const tk::Json& value);

// `fields`, a JSON object, as a multipart/form-data body: one text part per
// member, in the members' order. A '"', CR or LF in a name is percent-encoded
// so that it cannot end the part's header early.
[[nodiscard]] std::unique_ptr<QHttpMultiPart> formBody(const tk::Json& fields);
