#pragma once

#include "toolkit/json/json_fwd.h"

#include <nlohmann/json.hpp>

#include <QByteArray>
#include <QString>

namespace tk {

// Deeper documents are refused: nothing the server sends comes close, and the
// limit keeps hostile input from exhausting the stack in recursive consumers.
inline constexpr int kMaxJsonDepth = 512;

// Parses one JSON document in UTF-8. Throws FormatError for malformed text,
// text after the document, or nesting deeper than kMaxJsonDepth. Integers
// beyond the int64 range become doubles, as Dart reads them.
[[nodiscard]] Json parseJson(const QByteArray& utf8);
[[nodiscard]] Json parseJson(const QString& text);

// Compact UTF-8 text in the form Dart's jsonEncode writes: doubles as Dart
// prints them (1.0, 1e+21, 0.000001), control characters escaped with
// lowercase hex, everything else as is. NaN and the infinities, which JSON
// cannot carry, are written as null.
[[nodiscard]] QByteArray dumpJson(const Json& value);

// A value dumpJson writes as the JSON text it holds, unchecked: text a writer
// dumped before and keeps, so that a large document changed in one place is
// written again without building and dumping its unchanged parts. It is only
// text to dumpJson; anything else sees a binary value.
[[nodiscard]] Json rawJson(const QByteArray& text);

} // namespace tk

// Lets QString go into and out of tk::Json directly:
//     tk::Json name = title;            // a JSON string
//     QString text = json.get<QString>(); // throws tk::FormatError unless a string
template<>
struct nlohmann::adl_serializer<QString> {
    static void to_json(tk::Json& json, const QString& text);
    static void from_json(const tk::Json& json, QString& text);
};
