#pragma once

#include "toolkit/json/json_fwd.h"

#include <QString>

#include <optional>

class QBoxLayout;
class QLabel;
class QWidget;
struct TestSeriesData;

// What the two purchase cards of a series' tests screen share.
namespace purchase_card {

// A series value as the card shows and sends it: a text as it is, a number
// in its usual form, null as the empty text.
[[nodiscard]] QString text(const tk::Json& value);
// The value read as a whole number: an integer, or a text spelling one; none
// for anything else ("499.5", "", null).
[[nodiscard]] std::optional<qint64> wholeNumber(const tk::Json& value);

// The white card with corners of `radius`; its column holds the card's parts.
[[nodiscard]] QWidget* surface(double radius, QBoxLayout*& column);
// `text` bold at 18.
[[nodiscard]] QLabel* boldText(const QString& text);
// A price in bold at 18 ("price"), and one struck through ("struckPrice").
[[nodiscard]] QLabel* price(const QString& text);
[[nodiscard]] QLabel* struckPrice(const QString& text, bool grey);
// The series' three feature lines, each with its tick, beside its logo.
[[nodiscard]] QWidget* featuresBesideLogo(const TestSeriesData& series);

} // namespace purchase_card
