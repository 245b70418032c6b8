#pragma once

#include "app/ui/rounded_tap_box.h"

#include <QString>

class QLabel;
class QVBoxLayout;
class QWidget;

// The parts the course purchase's sheets are made of.
namespace purchase_sheet {

// Gives `sheet` a column, which starts with `title` in bold and a divider
// when there is a title; the sheet's rows and buttons go below. The sheet's
// route paints the white surface beneath.
QVBoxLayout* sheetColumn(QWidget* sheet, const QString& title = {});
// Lets a row's radio button or check box show the row's state only: a tap on
// it is a tap on the row beneath.
void tapsGoToRow(QWidget* mark);
// The box of a row one can choose: a light grey border, or the highlighted
// one while chosen.
[[nodiscard]] RoundedTapBox::Look rowLook(bool chosen);
// A price in bold of `size`.
[[nodiscard]] QLabel* priceLabel(const QString& text, int size);
// A list price, struck through in grey.
[[nodiscard]] QLabel* struckPrice(const QString& text);
// A plan's validity, in green.
[[nodiscard]] QLabel* validityLabel(const QString& text);

} // namespace purchase_sheet
