#pragma once

// The kind of list an empty-state panel stands for: the downloaded videos,
// the notification history, or any other list.
enum class NoDataScreenType { defaultType, downloads, notification };
