#pragma once

#include "app/velvo_player/velvo_config.h"
#include "toolkit/widgets/app_kit_view.h"
#include "toolkit/widgets/screen.h"

// Shows the native player view of type "VelvoView", made from the
// configuration when the part is first shown. It keeps no handle on the
// native view: the player is driven through VelvoControls only, and goes
// with this part.
class VelvoView final : public tk::Screen {
    Q_OBJECT

public:
    // `onPlatformViewCreated`, when set, gets the engine's id of the native view.
    explicit VelvoView(VelvoConfig config, tk::PlatformViewCreatedCallback onPlatformViewCreated = {},
                       QWidget* parent = nullptr);
    Q_DISABLE_COPY_MOVE(VelvoView)

protected:
    [[nodiscard]] QWidget* build() override;

private:
    VelvoConfig m_config;
    tk::PlatformViewCreatedCallback m_onPlatformViewCreated;
};
