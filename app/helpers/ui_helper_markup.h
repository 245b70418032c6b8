#pragma once

#include <QString>

// Looks at HTML fragments the server sends in descriptions and test papers.
namespace UIHelper {

// Every "<br>", exactly so written, as a line feed; "<br/>" and "<BR>" stay.
[[nodiscard]] QString removeBrTag(const QString& text);

// Whether the text holds a tag: a "<" with a ">" somewhere after it.
[[nodiscard]] bool isHTML(const QString& text);

// Whether the HTML holds mathematics: a math or math-tex element or class, a
// data-latex attribute, or TeX between \( \), \[ \] or dollar signs. Texts with
// mathematics need the renderer that typesets it.
[[nodiscard]] bool containsMathTag(const QString& html);

} // namespace UIHelper
