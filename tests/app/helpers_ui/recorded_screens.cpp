/*
 * Swaps the shared registry's factories for recording ones while a RecordedScreens lives, and puts
 * the old ones back in the destructor.
 */
#include "tests/app/helpers_ui/recorded_screens.h"

#include "app/config/screen_factories.h"

#include <QWidget>

#include <gtest/gtest.h>

namespace fixture {
namespace {

constexpr ScreenId kEveryScreen[] = {
#define RECORDED_SCREEN_ID(name) ScreenId::name,
    LINDMAR_SCREENS(RECORDED_SCREEN_ID)
#undef RECORDED_SCREEN_ID
};

} // namespace

// The old factories are saved in the initializer, before the loop below replaces them.
RecordedScreens::RecordedScreens() : m_registered(ScreenFactories::shared().factories())
{
    for (const ScreenId id : kEveryScreen) {
        ScreenFactories::shared().add(id, [requests = m_requests](const ScreenRequest& spec) {
            *requests << spec;
            auto* screen = new QWidget;
            screen->setObjectName(screenName(spec.id));
            return screen;
        });
    }
}

RecordedScreens::~RecordedScreens()
{
    ScreenFactories::shared().restore(std::move(m_registered));
}

ScreenRequest RecordedScreens::takeOnly()
{
    EXPECT_EQ(m_requests->size(), 1);
    // EXPECT_EQ does not stop the test, so an empty list needs this fallback: calling last() on it
    // would be invalid.
    const ScreenRequest only = m_requests->isEmpty() ? ScreenRequest{ScreenId::DummyScreen, {}} : m_requests->last();
    m_requests->clear();
    return only;
}

} // namespace fixture
