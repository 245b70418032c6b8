#pragma once

#include "app/blocs/cart/cart_event.h"
#include "app/blocs/cart/cart_state.h"
#include "toolkit/bloc/bloc.h"

// The app-wide cart controller. The flavor's cart switch
// (FlavorConfig::enableAddToCart) is off, so no screen looks it up or sends
// it an event, and it stays in CartInitial; it handles none of its events.
class CartBloc final : public tk::Bloc<CartEvent, CartState> {
public:
    CartBloc() : Bloc(CartInitial{}) {}
};
