#pragma once

#include "toolkit/color/color.h"

#include <QString>

class QDateTime;
class QWidget;
struct WorkShop;

// Small parts the workshop cards and pages are made of.
namespace workshop_widgets {

// A 20 by 20 asset icon beside a grey text (the details rows).
[[nodiscard]] QWidget* dataRow(const QString& iconAsset, const QString& text);
// A rounded tag of `text` on `background`.
[[nodiscard]] QWidget* tag(const QString& text, tk::Color background, tk::Color textColor);
// The calendar row of the start date ("EEE, MMM d, yyyy") and the clock row
// of the start and end times ("hh:mm a - hh:mm a"), as a card shows them.
[[nodiscard]] QWidget* dateRow(const QDateTime& start);
[[nodiscard]] QWidget* timeRow(const QDateTime& start, const QDateTime& end);
// The struck list price "₹" and mrp, for a valid discount.
[[nodiscard]] QWidget* struckListPrice(const WorkShop& workshop);
// The discount percentage and "% Off" in green; as a chip when `chip`.
[[nodiscard]] QWidget* discountOff(const WorkShop& workshop, bool chip);

} // namespace workshop_widgets
