/*
 * Edits a header list in place, matching names without regard to case, and makes header values
 * from text.
 */
#include "app/api/header_list.h"

namespace {

bool sameName(QByteArrayView a, QByteArrayView b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

} // namespace

// The existing spelling and position stay: setting "user-id" over "User-ID" changes the value
// alone. Just the first match is updated, whereas removeHeader drops every match.
void setHeader(HeaderList& headers, const QByteArray& name, const QByteArray& value)
{
    for (auto& [existing, existingValue] : headers) {
        if (sameName(existing, name)) {
            existingValue = value;
            return;
        }
    }
    headers.append({name, value});
}

void removeHeader(HeaderList& headers, QByteArrayView name)
{
    headers.removeIf([name](const auto& header) { return sameName(header.first, name); });
}

QByteArray headerText(const QString& text)
{
    QByteArray value = text.toUtf8();
    // A null QString converts to a null QByteArray; "" is empty but not null.
    if (value.isNull())
        value = QByteArray("");
    return value;
}
