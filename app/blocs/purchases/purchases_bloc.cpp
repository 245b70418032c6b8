/*
 * Answers a load by handing bloc_steps::loadThen the loading state, the request and two mappings,
 * one from the reply and one from a failure to the state that reports it.
 */
#include "app/blocs/purchases/purchases_bloc.h"

#include "app/blocs/bloc_steps.h"
#include "app/storage/local_repo.h"
#include "toolkit/json/json.h"

#include <optional>
#include <utility>

PurchasesBloc::PurchasesBloc(NetworkHelper networkHelper)
    : Bloc(PurchasesInitial{}), m_networkHelper(std::move(networkHelper))
{
    on<LoadPurchases>([this](LoadPurchases, Emit emit) {
        return bloc_steps::loadThen(
            std::move(emit), PurchasesState(PurchasesLoading{}),
            [api = m_networkHelper] {
                // The user id is read when the request is made, not when the controller is built,
                // so a later load follows a change of user.
                tk::Json queries = {{"userid", LocalRepo().getUserId().toStdString()}};
                return api.getPurchases(std::move(queries));
            },
            [](std::optional<QList<MyPurchaseDataModel>> purchases) -> PurchasesState {
                if (!purchases || purchases->isEmpty())
                    return PurchasesNoData{};
                return PurchasesLoaded{std::move(*purchases)};
            },
            [](const std::exception_ptr& error) -> PurchasesState {
                return PurchasesError{.message = QString::fromStdString(tk::describeError(error))};
            });
    });
}
