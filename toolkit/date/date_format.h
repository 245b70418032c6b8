#pragma once

#include <QDateTime>
#include <QString>
#include <QStringView>

#include <optional>

namespace tk {

// Date and time texts in US English from patterns of ICU letters, the way the
// app writes them: "dd MMM yyyy", "h:mm a", "EEE, MMM d, yyyy",
// "yyyy-MM-dd HH:mm:ss", text in single quotes ("dd 'at' hh:mm").
//
//     tk::DateFormat("dd MMM yyyy").format(start)       // "15 Dec 2026"
//     tk::DateFormat::fromSkeleton("yMMMd").format(start) // "Dec 15, 2026"
//
// Formatting writes the wall-clock fields the QDateTime itself holds, whether
// it is in local time, UTC or at an offset. A pattern ICU rejects formats to
// an empty text and parses nothing, as does an invalid QDateTime.
class DateFormat final {
public:
    explicit DateFormat(QString pattern);

    // The pattern ICU finds best for `skeleton` in US English ("yMMMd" gives
    // "MMM d, y"). Skeletons with a time of day put U+202F before "AM"/"PM",
    // as current locale data does.
    [[nodiscard]] static DateFormat fromSkeleton(QStringView skeleton);

    [[nodiscard]] const QString& pattern() const { return m_pattern; }

    [[nodiscard]] QString format(const QDateTime& dateTime) const;

    // The local date-time that `text` spells in this pattern, or empty unless
    // the whole text matches strictly (field widths, names and ranges: "32 Dec
    // 2026" and "5 Dec 2026" do not match "dd MMM yyyy"). Fields the pattern
    // lacks come from 1 January 1970, 00:00. Zone fields are not supported.
    [[nodiscard]] std::optional<QDateTime> parse(QStringView text) const;

private:
    QString m_pattern;
};

} // namespace tk
