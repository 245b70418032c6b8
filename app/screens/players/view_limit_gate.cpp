#include "app/screens/players/view_limit_gate.h"

#include "app/blocs/recorded_player/recorded_player_bloc.h"
#include "app/helpers/ui_helper_messages.h"
#include "app/screens/custom_scaffold.h"
#include "app/ui/loading.h"
#include "toolkit/navigation/navigator.h"
#include "toolkit/navigation/route.h"
#include "toolkit/widgets/bloc_builder.h"
#include "toolkit/widgets/bloc_listener.h"

#include <QPointer>

namespace view_limit_gate {

QWidget* gate(QWidget* screen, RecordedPlayerBloc& bloc, const Check& check,
              std::function<QWidget*(const QString& timeLeft, QWidget* current)> allowed)
{
    const quint64 id = check.screenId;
    const auto ownState = [id](const RecordedPlayerState&, const RecordedPlayerState& state) {
        return std::visit([id](const auto& own) { return own.screenId == id; }, state);
    };
    new tk::BlocListener<RecordedPlayerState>(
        bloc,
        [screen](const RecordedPlayerState& state) {
            if (!std::holds_alternative<LimitExceeded>(state))
                return;
            UIHelper::showMessage(screen, QStringLiteral("You have viewed the video too many times"));
            if (tk::Route* route = tk::Route::of(screen); route && route->isCurrent())
                tk::Navigator::of(screen).pop();
        },
        ownState, screen);
    auto* page = new tk::BlocBuilder<RecordedPlayerState>(
        bloc,
        [id, allowed = std::move(allowed)](const RecordedPlayerState& state, QWidget* current) -> QWidget* {
            const auto* canView = std::get_if<CanViewVideo>(&state);
            if (!canView || canView->screenId != id)
                return new CustomScaffold({.body = new Loading});
            return allowed(canView->data.timeLeft, current);
        },
        ownState);
    if (check.ask)
        bloc.add(CheckVideoRestriction{.screenId = id,
                                       .courseId = check.courseId,
                                       .liveCourseId = check.liveCourseId,
                                       .ytFlag = check.ytFlag,
                                       .folderWiseCourse = check.folderWiseCourse});
    else
        bloc.add(ViewVideoWithoutRestriction{.screenId = id});
    return page;
}

} // namespace view_limit_gate
