#pragma once

#include "app/blocs/pdf_on_player/pdf_on_player_event.h"
#include "app/blocs/pdf_on_player/pdf_on_player_state.h"
#include "toolkit/bloc/bloc.h"

// Whether the PDF of the item being watched is open in the panel beside the
// player, and which. One instance serves every player screen and outlives
// them: a PDF left open in one player is open in the next, until a player's
// back arrow or close control closes it. No server call, no preference.
class PdfOnPlayerBloc final : public tk::Bloc<PdfOnPlayerEvent, PdfOnPlayerState> {
public:
    PdfOnPlayerBloc();

private:
    using Emit = tk::Emitter<PdfOnPlayerState>;
};
