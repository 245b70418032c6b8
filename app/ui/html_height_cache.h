#pragma once

#include <QHash>
#include <QString>

#include <optional>
#include <utility>

// The measured heights of HTML fragments shown in web views, so a fragment
// shown again takes its height at once. Keyed by the whole fragment text and
// the width it was measured at (a window can be resized): equal fragments at
// one width share an entry, different ones never do. Entries live for the
// whole process. UI thread only.
class HtmlHeightCache final {
public:
    [[nodiscard]] static HtmlHeightCache& instance();

    [[nodiscard]] std::optional<double> getHeight(const QString& fragment, int width) const;
    // Replaces any earlier height of the fragment at that width.
    void setHeight(const QString& fragment, int width, double height);

private:
    HtmlHeightCache() = default;

    QHash<std::pair<QString, int>, double> m_heights;
};
