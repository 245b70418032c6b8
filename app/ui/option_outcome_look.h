#pragma once

#include "app/ui/rounded_tap_box.h"

class QWidget;

// The look the option rows of practised and answered questions share once
// the answer is shown: light green with a green check for a correct option
// (chosen or not), light red with the cross picture for the chosen wrong
// one, light grey with an empty circle otherwise; full width and at least
// 60 pixels high.
namespace option_outcome {

inline constexpr int kMinHeight = 60;

[[nodiscard]] RoundedTapBox::Look look(bool correct, bool chosenWrong);

// Fills `card` with its mark and `content` (taken over; none leaves the
// room empty), which lets taps through to the card.
void layOut(RoundedTapBox& card, QWidget* content, bool correct, bool chosenWrong);

} // namespace option_outcome
