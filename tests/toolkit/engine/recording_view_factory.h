#pragma once

#include "toolkit/engine/encodable_value.h"
#include "toolkit/engine/platform_view_registry.h"

#include <QPointer>
#include <QWidget>

#include <vector>

namespace ts {

// What a factory was asked to make, and the widget it made for it (null when
// it threw, or once the widget is gone).
struct ViewCreation {
    qint64 viewId;
    tk::EncodableValue arguments;
    QPointer<QWidget> widget;
};

// A platform-view factory that makes plain widgets and records every request.
class RecordingViewFactory final : public tk::PlatformViewFactory {
public:
    enum class Behaviour { Create, Throw };

    // `codec` decodes the creation arguments; nullptr hands them over as null.
    RecordingViewFactory(std::vector<ViewCreation>& creations, const tk::MessageCodec* codec,
                         Behaviour behaviour = Behaviour::Create);

    [[nodiscard]] const tk::MessageCodec* createArgsCodec() const override { return m_codec; }
    [[nodiscard]] QWidget* create(qint64 viewId, const tk::EncodableValue& arguments, QWidget* parent) override;

private:
    std::vector<ViewCreation>& m_creations;
    const tk::MessageCodec* m_codec;
    Behaviour m_behaviour;
};

} // namespace ts
