#pragma once

#include "toolkit/engine/platform_view_registry.h"

namespace tk {
class BinaryMessenger;
}

// Makes a VelvoPlatformView for each creation request, with the creation map
// decoded by the standard message codec.
class VelvoViewFactory final : public tk::PlatformViewFactory {
public:
    explicit VelvoViewFactory(tk::BinaryMessenger& messenger) : m_messenger(messenger) {}

    [[nodiscard]] const tk::MessageCodec* createArgsCodec() const override;
    [[nodiscard]] QWidget* create(qint64 viewId, const tk::EncodableValue& arguments, QWidget* parent) override;

private:
    tk::BinaryMessenger& m_messenger;
};
