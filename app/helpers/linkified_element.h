#pragma once

#include <QList>
#include <QString>

// A piece of text as the linkifier splits it: plain text, or a link with the
// text it shows in its place.
struct LinkifiedElement final {
    enum class Kind { text, email, url, phone };

    Kind kind = Kind::text;
    // What is shown: the text itself, or the link's shown text.
    QString text;
    // Where the link goes; empty for plain text.
    QString url;

    friend bool operator==(const LinkifiedElement&, const LinkifiedElement&) = default;
};

using LinkifiedElements = QList<LinkifiedElement>;
