#include "app/config/screen_id.h"

QString screenName(ScreenId id)
{
    switch (id) {
    case ScreenId::Dashboard:
        return QStringLiteral("Dashboard");
    case ScreenId::FilterFolderCoursesScreen:
        return QStringLiteral("FilterFolderCoursesScreen");
    case ScreenId::MyZone:
        return QStringLiteral("MyZone");
    case ScreenId::ChatScreen:
        return QStringLiteral("ChatScreen");
    case ScreenId::DummyScreen:
        return QStringLiteral("DummyScreen");
    case ScreenId::Downloads:
        return QStringLiteral("Downloads");
    case ScreenId::DoravUvezo:
        return QStringLiteral("DoravUvezo");
    case ScreenId::Discussion:
        return QStringLiteral("Discussion");
    case ScreenId::VideoTimetable:
        return QStringLiteral("VideoTimetable");
    case ScreenId::StudentReport:
        return QStringLiteral("StudentReport");
    }
    Q_UNREACHABLE();
    return {};
}
