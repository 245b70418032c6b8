#pragma once

#include "toolkit/json/json_fwd.h"

#include <QString>
#include <QStringView>

#include <initializer_list>
#include <string_view>
#include <utility>

// The debug text of a test record for logs: `className(label: value, …)`,
// one pair per member of `written` (the record's toJson) in its order, each
// label the camel-case form of the key ("option_image_1" → "optionImage1")
// and each value in Dart's text form. `nested` gives the texts of members
// that hold records, which print with their own toString. Members from
// `first` on (the first key when empty) up to and including `last` (the last
// key when empty) are shown, except those in `leftOut`.
struct RecordDebugTextRange {
    std::string_view first;
    std::string_view last;
    std::initializer_list<std::string_view> leftOut;
};

[[nodiscard]] QString recordDebugText(QStringView className, const tk::Json& written,
                                      std::initializer_list<std::pair<std::string_view, QString>> nested = {},
                                      const RecordDebugTextRange& range = {});

// "[A(…), B(…)]": the debug texts of a list of records.
template<typename List>
[[nodiscard]] QString recordListDebugText(const List& records)
{
    QString text = QStringLiteral("[");
    bool first = true;
    for (const auto& record : records) {
        if (!first) {
            text += QStringLiteral(", ");
        }
        first = false;
        text += record.toString();
    }
    return text + u']';
}
