#pragma once

#include "app/blocs/omr_test/omr_test_timer/omr_test_timer_state.h"

#include <QString>

class OmrTestTimerBloc;
class QWidget;

namespace omr_countdown {

// The seconds left in clock form while the countdown runs, " --:--:--"
// otherwise. (View mode shows no countdown.)
[[nodiscard]] QString text(const OmrTestTimerState& state);

// A label showing text() of the countdown's states, in white on the bars.
[[nodiscard]] QWidget* label(OmrTestTimerBloc& countdown);

} // namespace omr_countdown
