#pragma once

#include "app/models/courses/work_shop_session.h"
#include "toolkit/bloc/identity.h"

#include <QList>
#include <QString>

#include <variant>

// Nothing asked yet. The controller has no loading state: a page opened
// later shows the previous workshop's sessions until its own answer comes.
struct WorkShopSessionInitialState {
    bool operator==(const WorkShopSessionInitialState&) const = default;
};
// Never empty. Compared by identity: every answer is delivered.
struct WorkShopSessionLoadedState {
    tk::Identity<QList<WorkShopSession>> sessions;
    bool operator==(const WorkShopSessionLoadedState&) const = default;
};
struct WorkShopSessionNoDataState {
    bool operator==(const WorkShopSessionNoDataState&) const = default;
};
struct WorkShopSessionErrorState {
    // The failure's text.
    QString message;
    bool operator==(const WorkShopSessionErrorState&) const = default;
};

using WorkShopSessionState = std::variant<WorkShopSessionInitialState, WorkShopSessionLoadedState,
                                          WorkShopSessionNoDataState, WorkShopSessionErrorState>;
