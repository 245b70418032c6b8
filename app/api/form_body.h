#pragma once

#include "toolkit/json/json_fwd.h"

#include <QByteArray>
#include <QString>

class QNetworkRequest;

// The text a request field goes out as, in a query or a form: a text as it
// is, any other value in its text form (1500.0 as "1500.0", null as "null").
[[nodiscard]] QString fieldText(const tk::Json& value);

// A multipart/form-data body as bytes, so that it can go out through
// sendOnce like any other body.
struct FormBody {
    // "multipart/form-data; boundary=\"…\"" with this body's boundary.
    QByteArray contentType;
    QByteArray bytes;

    // Sets the Content-Type and MIME-Version headers the body needs.
    void describe(QNetworkRequest& request) const;
};

// `fields`, a JSON object, as a multipart/form-data body: one text part per
// member, in the members' order, between random boundaries. A '"', CR or LF
// in a name is percent-encoded so that it cannot end the part's header early.
[[nodiscard]] FormBody formBody(const tk::Json& fields);
