#pragma once

#include "app/config/screen_request.h"

#include <QString>

#include <optional>
#include <vector>

class QWidget;
struct AllCourseData;
struct ConfigurationModel;

// One tab of a classic course's tab page: its label and the page it shows.
struct ClassicCourseTab {
    QString title;
    ScreenRequest page;

    friend bool operator==(const ClassicCourseTab&, const ClassicCourseTab&) = default;
};

// Opens a classic (non-folder) course as its tab page.
namespace TobrinetCourseHelper {

// The course's tabs, in order, from its tab switches, whether it is bought
// and the remote configuration (none gives the default titles and no
// doubt-buddy tab). Without tab control a course has Recorded, Live and
// Tests only; the doubt, feed, Telegram, group and video-on-demand tabs are
// for a bought course only.
[[nodiscard]] std::vector<ClassicCourseTab> courseTabs(const AllCourseData& course,
                                                       const std::optional<ConfigurationModel>& configuration);

// Pushes the course's tab page (no title, the first tab shown) over
// `context`, with the stored remote configuration read anew.
void viewCourse(const QWidget* context, const AllCourseData& course);

} // namespace TobrinetCourseHelper
