#pragma once

#include "app/config/style/text_style.h"
#include "toolkit/json/json_fwd.h"

#include <QString>

class LinesTextBox;
class QLabel;
class QStackedWidget;
class QWidget;

// The pieces the subjective test screens share.
namespace subjective_test_parts {

inline const QString kUnexpectedErrorText = QStringLiteral("Oops! An unexpected error occured");

// A test record's value as the screens show it: its text form, "" for none.
[[nodiscard]] QString shown(const tk::Json& value);

// A new parentless label in `style`, wrapping its words.
[[nodiscard]] QLabel* text(const QString& content, const TextStyle& style, Qt::Alignment alignment = Qt::AlignLeft);

// `upper` over `lower`, centred, each in its style.
[[nodiscard]] QWidget* figure(const QString& upper, const TextStyle& upperStyle, const QString& lower,
                              const TextStyle& lowerStyle);

// `content` (taken over) on a light grey box with rounded corners.
[[nodiscard]] QWidget* lightBox(QWidget* content);

// The done picture, 50 by 50, above `message`, centred.
[[nodiscard]] QWidget* doneMessage(const QString& message);

// `message` centred in the space given.
[[nodiscard]] QWidget* centredText(const QString& message);

// A multi-line answer field `lines` high, growing with its text to 8 lines.
[[nodiscard]] LinesTextBox* answerBox(const QString& hint, int lines);

// Shows page `index` of `pages`; only that page counts for their height.
void showPage(QStackedWidget* pages, int index);

} // namespace subjective_test_parts
