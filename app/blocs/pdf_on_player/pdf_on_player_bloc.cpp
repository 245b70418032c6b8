/*
 * Turns an open request into a state holding the same, still enciphered link, and a close request
 * into PdfClosed; neither handler awaits anything.
 */
#include "app/blocs/pdf_on_player/pdf_on_player_bloc.h"

#include <utility>

PdfOnPlayerBloc::PdfOnPlayerBloc() : tk::Bloc<PdfOnPlayerEvent, PdfOnPlayerState>(PdfOnPlayerInitialState{})
{
    on<OpenPdfEvent>([](OpenPdfEvent event, Emit emit) -> QCoro::Task<> {
        emit(OpenPdfState{.pdfLink = std::move(event.pdfLink)});
        co_return;
    });
    on<ClosePdfEvent>([](ClosePdfEvent, Emit emit) -> QCoro::Task<> {
        emit(PdfClosed{});
        co_return;
    });
}
