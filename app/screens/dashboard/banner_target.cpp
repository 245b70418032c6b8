#include "app/screens/dashboard/banner_target.h"

#include "app/models/home/slider_data.h"

std::optional<ScreenRequest> bannerTarget(const SliderData& banner)
{
    if (!banner.typeFlag.is_string())
        return std::nullopt;
    const QString flag = QString::fromStdString(banner.typeFlag.get<std::string>());
    const QString& item = banner.itemId;
    if (flag == u"1")
        return ScreenRequest{ScreenId::CourseDetails, {item}};
    if (flag == u"2")
        return ScreenRequest{ScreenId::TestSeriesById, {item}};
    if (flag == u"3")
        return ScreenRequest{ScreenId::PlayerOneYoutube, {banner.url, banner.title}};
    if (flag == u"4")
        return ScreenRequest{ScreenId::CategorizedCourses, {}};
    if (flag == u"5")
        return ScreenRequest{ScreenId::MyWebView, {banner.url}};
    if (flag == u"6")
        return ScreenRequest{ScreenId::VideoTimetable, {QStringLiteral("Live")}};
    if (flag == u"7")
        return ScreenRequest{ScreenId::FolderCourseById, {item}};
    if (flag == u"11")
        return ScreenRequest{ScreenId::Notes2, {QStringLiteral("Notes 2")}};
    if (flag == u"20") {
        if (item.isEmpty() || item == u"0")
            return ScreenRequest{ScreenId::Store, {}};
        return ScreenRequest{ScreenId::ProductInfoById, {item}};
    }
    if (flag == u"25")
        // Two switches, left at the screen's defaults, then the title.
        return ScreenRequest{ScreenId::TestPassScreen, {QVariant(), QVariant(), QStringLiteral("Test Pass")}};
    return std::nullopt;
}
