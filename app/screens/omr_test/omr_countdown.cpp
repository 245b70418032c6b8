#include "app/screens/omr_test/omr_countdown.h"

#include "app/blocs/omr_test/omr_test_timer/omr_test_timer_bloc.h"
#include "app/helpers/ui_helper_dates.h"
#include "app/ui/text_style_apply.h"
#include "toolkit/widgets/bloc_builder.h"
#include "toolkit/widgets/reuse.h"

#include <QLabel>

namespace omr_countdown {

QString text(const OmrTestTimerState& state)
{
    if (const auto* running = std::get_if<TimeUpdated>(&state))
        return UIHelper::formatDuration(running->secondsLeft);
    return QStringLiteral(" --:--:--");
}

QWidget* label(OmrTestTimerBloc& countdown)
{
    auto* builder =
        new tk::BlocBuilder<OmrTestTimerState>(countdown, [](const OmrTestTimerState& state, QWidget* current) {
            auto* shown = tk::reuse<QLabel>(current);
            shown->setObjectName(QStringLiteral("omrCountdown"));
            applyTextStyle(shown, {.color = tk::Color(0xFFFFFFFF), .fontSize = 15, .fontWeight = 600});
            shown->setText(text(state));
            return shown;
        });
    return builder;
}

} // namespace omr_countdown
