/*
 * Runs the copy of new broadcasts and reports its progress as states: syncing first, then complete
 * or error. In review mode the copy is skipped, yet the states still run through to complete.
 */
#include "app/blocs/broadcast/broadcast_bloc.h"

#include "app/config/default_config.h"
#include "app/helpers/broadcast_helper.h"

#include <QDebug>

#include <exception>

BroadcastBloc::BroadcastBloc() : tk::Bloc<BroadcastEvent, BroadcastState>(BroadcastInitial{})
{
    on<SyncBroadcastMessages>(
        [](SyncBroadcastMessages event, Emit emit) { return syncBroadcastMessages(event, std::move(emit)); });
}

QCoro::Task<> BroadcastBloc::syncBroadcastMessages(SyncBroadcastMessages, Emit emit)
{
    emit(SyncingBroadcastMessages{});
    bool synced = true;
    try {
        if (!DefaultConfig::inReviewMode())
            co_await BroadcastHelper::syncNewBroadcastMessages();
    } catch (const std::exception& error) {
        // The error's text goes to the log alone; BroadcastSyncError carries no message.
        qWarning().noquote() << QStringLiteral("The broadcasts were not synced: ") + QString::fromUtf8(error.what());
        synced = false;
    }
    if (synced)
        emit(BroadcastSyncComplete{});
    else
        emit(BroadcastSyncError{});
}
