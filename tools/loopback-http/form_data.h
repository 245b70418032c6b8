#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>
#include <ostream>
#include <utility>

namespace ts {

// Decoded (name, value) pairs in the order sent, repeats kept.
using QueryItems = QList<std::pair<QString, QString>>;

// One field of a posted form.
struct FormField {
    QString name;
    QByteArray value;
    // Set for the file parts of a multipart body (possibly to an empty name).
    std::optional<QString> fileName;
    // A multipart part's own Content-Type; empty when the part has none.
    QByteArray contentType;

    [[nodiscard]] QString text() const { return QString::fromUtf8(value); }
    friend bool operator==(const FormField&, const FormField&) = default;
};

// For test failure messages.
void PrintTo(const FormField& field, std::ostream* out);

// Decodes `a=1&b=x+y&c=%C3%A9` as a server does: '+' is a space and values are
// UTF-8. Used for query strings too, so a client that sends a literal '+'
// meaning plus shows up as a space, as it would on a real server.
[[nodiscard]] QueryItems decodeUrlEncoded(QByteArrayView text);

// The parts of a multipart/form-data body delimited by `boundary`.
[[nodiscard]] QList<FormField> parseMultipart(QByteArrayView body, QByteArrayView boundary);

// The fields of a body posted with the Content-Type `contentType`: URL-encoded
// or multipart; any other type has no fields.
[[nodiscard]] QList<FormField> parseFormBody(QByteArrayView contentType, QByteArrayView body);

} // namespace ts
