#pragma once

// The kinds of home tiles. Minimal form: only the kinds the flavor's tile
// order names; the home tiles complete the enumeration in its own order.
enum class TileType {
    folderFilter1,
    folderFilter2,
    folderFilter3,
    folderFilter4,
    folderFilter5,
    folderFilter6,
    folderFilter7,
    notes,
    featuredVideos,
    freeTests,
    freeFolderCourses,
    blog,
    store
};
