#pragma once

#include "app/models/courses/work_shop.h"
#include "toolkit/bloc/identity.h"

#include <QList>
#include <QString>

#include <variant>

// Nothing asked yet.
struct WorkshopInitialState {
    bool operator==(const WorkshopInitialState&) const = default;
};
struct WorkshopLoadingState {
    bool operator==(const WorkshopLoadingState&) const = default;
};
// Never empty. Compared by identity: every answer is delivered.
struct WorkshopsLoadedState {
    tk::Identity<QList<WorkShop>> workshops;
    bool operator==(const WorkshopsLoadedState&) const = default;
};
// The answer had no list, or an empty one.
struct WorkshopNoDataState {
    bool operator==(const WorkshopNoDataState&) const = default;
};
struct WorkShopErrorState {
    // The failure's text.
    QString message;
    bool operator==(const WorkShopErrorState&) const = default;
};

using WorkshopState = std::variant<WorkshopInitialState, WorkshopLoadingState, WorkshopsLoadedState,
                                   WorkshopNoDataState, WorkShopErrorState>;
