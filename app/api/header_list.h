#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>

#include <utility>

// Request headers in the order they go out. Names compare without regard to
// case, as HTTP does.
using HeaderList = QList<std::pair<QByteArray, QByteArray>>;

// Replaces the value of a header of that name in its place, or appends one.
void setHeader(HeaderList& headers, const QByteArray& name, const QByteArray& value);
void removeHeader(HeaderList& headers, QByteArrayView name);

// `text` in UTF-8 as a header value that goes out even when empty (Qt drops
// a header whose value is null).
[[nodiscard]] QByteArray headerText(const QString& text);
