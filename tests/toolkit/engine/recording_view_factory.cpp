/*
 * Logs each view request in a vector the caller supplies, then makes a plain widget or throws. The
 * vector is held by reference and must outlive the requests.
 */
#include "tests/toolkit/engine/recording_view_factory.h"

#include <stdexcept>

namespace ts {

RecordingViewFactory::RecordingViewFactory(std::vector<ViewCreation>& creations, const tk::MessageCodec* codec,
                                           Behaviour behaviour)
    : m_creations(creations), m_codec(codec), m_behaviour(behaviour)
{}

QWidget* RecordingViewFactory::create(qint64 viewId, const tk::EncodableValue& arguments, QWidget* parent)
{
    // Logged before the throw below, so a failed request leaves a record with a null widget.
    m_creations.push_back({viewId, arguments, nullptr});
    if (m_behaviour == Behaviour::Throw)
        throw std::runtime_error("the view could not be made");
    auto* widget = new QWidget(parent);
    m_creations.back().widget = widget;
    return widget;
}

} // namespace ts
