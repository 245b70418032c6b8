#include "app/api/form_body.h"

#include "toolkit/json/json.h"
#include "toolkit/text/dart_text.h"

#include <QByteArray>
#include <QHttpPart>
#include <QNetworkRequest>

QString fieldText(const tk::Json& value)
{
    return value.is_string() ? value.get<QString>() : tk::dartText(value);
}

std::unique_ptr<QHttpMultiPart> formBody(const tk::Json& fields)
{
    auto form = std::make_unique<QHttpMultiPart>(QHttpMultiPart::FormDataType);
    for (const auto& [key, value] : fields.items()) {
        QByteArray name = QByteArray::fromStdString(key);
        name.replace('"', "%22").replace('\r', "%0D").replace('\n', "%0A");
        QHttpPart part;
        part.setHeader(QNetworkRequest::ContentDispositionHeader,
                       QByteArray(QByteArray("form-data; name=\"") + name + '"'));
        part.setBody(fieldText(value).toUtf8());
        form->append(part);
    }
    return form;
}
