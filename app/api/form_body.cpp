/*
 * Encodes request fields as a multipart form held wholly in memory. formBody picks one boundary
 * and uses it both in the content type and between the parts, so describe() must be called on the
 * same FormBody whose bytes are sent.
 */
#include "app/api/form_body.h"

#include "toolkit/json/json.h"
#include "toolkit/text/dart_text.h"

#include <QNetworkRequest>
#include <QRandomGenerator>

#include <array>

namespace {

// 32 random bytes: a boundary no field text will hold by chance, 52
// characters long (RFC 2046 allows 70).
QByteArray randomFormBoundary()
{
    // Eight 4-byte numbers make 32 bytes, which is 43 Base64 characters without padding; the 9 of
    // "boundary_" bring it to 52.
    std::array<quint32, 8> random{};
    QRandomGenerator::system()->fillRange(random.data(), random.size());
    const QByteArray bytes(reinterpret_cast<const char*>(random.data()), qsizetype(sizeof(random)));
    return "boundary_" + bytes.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals);
}

} // namespace

QString fieldText(const tk::Json& value)
{
    return value.is_string() ? value.get<QString>() : tk::dartText(value);
}

void FormBody::describe(QNetworkRequest& request) const
{
    request.setHeader(QNetworkRequest::ContentTypeHeader, contentType);
    request.setRawHeader("MIME-Version", "1.0");
}

FormBody formBody(const tk::Json& fields)
{
    const QByteArray boundary = randomFormBoundary();
    FormBody form{.contentType = "multipart/form-data; boundary=\"" + boundary + '"', .bytes = {}};
    for (const auto& [key, value] : fields.items()) {
        QByteArray name = QByteArray::fromStdString(key);
        // A name a"b goes out as a%22b. Values are not escaped; the random boundary keeps them
        // apart.
        name.replace('"', "%22").replace('\r', "%0D").replace('\n', "%0A");
        form.bytes += "--" + boundary + "\r\nContent-Disposition: form-data; name=\"" + name + "\"\r\n\r\n" +
                      fieldText(value).toUtf8() + "\r\n";
    }
    // Without fields, this closing line is the whole body.
    form.bytes += "--" + boundary + "--\r\n";
    return form;
}
