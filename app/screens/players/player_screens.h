#pragma once

class ScreenFactories;

// Registers the general video player, opened with (video URL, app bar
// (default on), auto play (default off), failure view (a ScreenPart in a
// QVariant, default none)); and the recorded video player, opened with (a
// VideoPlayerModel, folder-wise (default off), portrait (default off), the
// content item (a CourseRecordData, default none), the quality links (a
// RecordedVideoPlayer::QualityLinks, default none), the course (an
// AllCourseData, default none), audio (default off)); and the native player
// screen, opened with (a VideoPlayerModel (default none), the video path (a
// QString, default none), downloaded (default off), the content item, folder-wise
// (default off), the course); the web-view player, opened with (a
// VideoPlayerModel, folder-wise (default off), the content item, the
// course); the hosted recorded player, opened with (the content item,
// folder-wise (default off), the course); and the video-platform player,
// opened with (the link or bare video id, the title); and the Wendlecrow
// build's video disclaimer page.
void addPlayerScreens(ScreenFactories& factories);
