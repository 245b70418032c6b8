/*
 * Rebuilds its single child from the hand-raise controller's state, turning the details of an
 * active call into an AgoraVoiceCallScreen.
 */
#include "app/ui/hand_raise/hand_raise_call_widget.h"

#include "app/blocs/hand_raise/hand_raise_bloc.h"
#include "app/screens/agora/agora_voice_call_screen.h"
#include "toolkit/provider/provider_scope.h"
#include "toolkit/widgets/bloc_builder.h"

#include <QVBoxLayout>

HandRaiseCallWidget::HandRaiseCallWidget(QString liveId, player::VideoController* videoController, QWidget* parent)
    : QWidget(parent)
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    // The builder can run many times, so it owns the live id and copies it into each screen. The
    // video controller is kept as a plain pointer, which is why it has to outlive the widget.
    column->addWidget(new tk::BlocBuilder<HandRaiseState>(
        tk::read<HandRaiseBloc>(this),
        [liveId = std::move(liveId), videoController](const HandRaiseState& state, QWidget*) -> QWidget* {
            const auto* active = std::get_if<HandRaiseActive>(&state);
            // A null widget stands for showing nothing, before a call is accepted and after it
            // ends.
            if (!active)
                return nullptr;
            return new AgoraVoiceCallScreen({.liveId = liveId,
                                             .requestKey = active->requestKey,
                                             .roomId = active->roomId,
                                             .voiceCallToken = active->voiceCallToken,
                                             .videoController = videoController});
        }));
}
