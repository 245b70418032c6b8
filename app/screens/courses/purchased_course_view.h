#pragma once

#include "app/blocs/courses/purchased_courses/purchased_course_state.h"
#include "app/helpers/no_data_screen_type.h"
#include "app/ui/loading.h"
#include "app/ui/no_data.h"
#include "app/ui/offline_text.h"

#include <QString>

#include <variant>

// What a content page of a classic course shows for the state of its own
// controller: `loaded` of the list, the no-data panel with `noData`, the
// spinner while it loads, and the offline panel for anything else (the
// initial state and an error alike, whose text is not shown).
template<typename LoadingState, typename NoDataState, typename LoadedState, typename Build>
[[nodiscard]] QWidget* purchasedCourseView(const PurchasedCourseState& state, const QString& noData, Build loaded)
{
    if (const auto* list = std::get_if<LoadedState>(&state))
        return loaded(*list);
    if (std::holds_alternative<NoDataState>(state))
        return new NoData(noData, NoDataScreenType::defaultType);
    if (std::holds_alternative<LoadingState>(state))
        return new Loading;
    return new Offline;
}
