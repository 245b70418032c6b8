/*
 * Turns a record's JSON into one line of log text. It walks the keys in written order, shows those
 * inside the requested range, and takes each value from the caller's nested texts if there is one,
 * else from the JSON.
 */
#include "app/models/tests/record_debug_text.h"

#include "toolkit/json/json.h"
#include "toolkit/text/dart_text.h"

#include <algorithm>

namespace {

// "test_series_id" → "testSeriesId", "option_10" → "option10".
QString debugLabelOf(std::string_view key)
{
    QString label;
    bool upper = false;
    for (const char c : key) {
        if (c == '_') {
            upper = true;
            continue;
        }
        label += upper ? QChar::fromLatin1(c).toUpper() : QChar::fromLatin1(c);
        upper = false;
    }
    return label;
}

} // namespace

QString recordDebugText(QStringView className, const tk::Json& written,
                        std::initializer_list<std::pair<std::string_view, QString>> nested,
                        const RecordDebugTextRange& range)
{
    QString text = className.toString() + u'(';
    // If `first` names a key the record lacks, nothing is ever shown and the result is just
    // "className()".
    bool showing = range.first.empty();
    bool firstPair = true;
    for (const auto& [key, value] : written.items()) {
        if (!showing && key == range.first) {
            showing = true;
        }
        if (!showing) {
            continue;
        }
        const bool leftOut = std::ranges::find(range.leftOut, std::string_view(key)) != range.leftOut.end();
        if (!leftOut) {
            if (!firstPair) {
                text += QStringLiteral(", ");
            }
            firstPair = false;
            // clang 14 cannot capture a structured binding in a lambda; a named reference it can.
            const std::string& name = key;
            // Matched against the raw JSON key, so callers must pass "test_sections", not
            // "testSections".
            const auto* given = std::ranges::find_if(nested, [&name](const auto& pair) { return pair.first == name; });
            text += debugLabelOf(key) + QStringLiteral(": ") +
                    (given != nested.end() ? given->second : tk::dartText(value));
        }
        // Tested outside the leftOut check, so a key that is left out can still end the range.
        if (key == range.last) {
            break;
        }
    }
    return text + u')';
}
