#pragma once

#include <QString>

class QWidget;

// The centred "No results found." of a search that matches nothing.
[[nodiscard]] QWidget* testMakerNoResults();

// Whether `title` passes the search `text`: lower-cased and trimmed, the
// title contains the text; a blank text passes every title.
[[nodiscard]] bool testMakerSearchMatches(const QString& title, const QString& text);
