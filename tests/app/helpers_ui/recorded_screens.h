#pragma once

#include "app/config/screen_id.h"
#include "app/config/screen_request.h"

#include <QList>

#include <functional>
#include <map>
#include <memory>

namespace fixture {

// Makes every screen id in the shared registry a bare widget named after its
// screen and records each request, so a test sees what a selector asked for.
// Puts the registered screens back when it goes.
class RecordedScreens final {
public:
    RecordedScreens();
    ~RecordedScreens();
    RecordedScreens(const RecordedScreens&) = delete;
    RecordedScreens& operator=(const RecordedScreens&) = delete;

    // The requests made so far, oldest first.
    [[nodiscard]] const QList<ScreenRequest>& requests() const { return *m_requests; }
    // The one request made since the last clear(); fails the test otherwise.
    [[nodiscard]] ScreenRequest takeOnly();

private:
    // Shared with the factories, which outlive this fixture in the registry.
    std::shared_ptr<QList<ScreenRequest>> m_requests = std::make_shared<QList<ScreenRequest>>();
    std::map<ScreenId, std::function<QWidget*(const ScreenRequest&)>> m_registered;
};

} // namespace fixture
