#pragma once

#include "app/api/network_helper.h"
#include "app/blocs/zoom/zoom_event.h"
#include "app/blocs/zoom/zoom_state.h"
#include "toolkit/bloc/bloc.h"

// The app-wide meeting controller, made at the root over the shared API
// client. It has nothing to load: LoadZoom goes through ZoomLoading to
// ZoomError without a request.
class ZoomBloc final : public tk::Bloc<ZoomEvent, ZoomState> {
public:
    explicit ZoomBloc(NetworkHelper networkHelper);

    // The text ZoomError carries.
    static inline const QString kNothingToLoad = QStringLiteral("Unable to load the meeting");

private:
    NetworkHelper m_networkHelper;
};
