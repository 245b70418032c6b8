#pragma once

// The kinds of shareable app links, in declaration order.
enum class AppLinkType {
    course,
    folderCourse,
    testSeries,
    testPass,
    book,
    pdf,
    quiz,
    exteriorBook,
    live,
};
