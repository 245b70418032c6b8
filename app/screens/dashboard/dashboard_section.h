#pragma once

#include "app/blocs/dashboard/dashboard_bloc.h"
#include "toolkit/widgets/bloc_builder.h"

#include <QWidget>

#include <variant>

// A dashboard section that follows the dashboard controller: it takes no
// space until a state of the kind `Shown` comes, then shows what `make`
// builds from that state, and later states of other kinds leave it as it
// is. `make` takes a `const Shown&` and returns a new parentless widget.
template<typename Shown, typename Make>
[[nodiscard]] QWidget* dashboardSectionFor(DashboardBloc& bloc, Make make)
{
    return new tk::BlocBuilder<DashboardState>(
        bloc,
        [make](const DashboardState& state, QWidget* current) -> QWidget* {
            if (const auto* shown = std::get_if<Shown>(&state))
                return make(*shown);
            if (current)
                return current;
            auto* none = new QWidget;
            none->setFixedHeight(0);
            return none;
        },
        [](const DashboardState&, const DashboardState& current) { return std::holds_alternative<Shown>(current); });
}
