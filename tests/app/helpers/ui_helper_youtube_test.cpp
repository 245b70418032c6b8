/*
 * Checks the YouTube helpers: whether a text is a video link, which video ID it holds, and the
 * thumbnail address for an ID. The first two do not accept the same texts, so a caller cannot take
 * a yes from one as a promise that the other finds an ID.
 */
#include "app/helpers/ui_helper_youtube.h"

#include "tests/support/qt_printers.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

TEST(UIHelperYoutube, RecognisesLinksFromTheStartOfTheText)
{
    // Scheme and www may be missing, but something must follow the slash after the host, so a bare
    // host fails with or without the slash. Words before the link make it fail as well.
    const std::vector<std::pair<const char*, bool>> cases = {
        {"https://www.youtube.com/watch?v=dQw4w9WgXcQ", true},
        {"http://youtube.com/x", true},
        {"youtu.be/dQw4w9WgXcQ", true},
        {"www.youtu.be/x", true},
        {"https://youtu.be", false},
        {"https://www.youtube.com/", false},
        {"watch https://youtu.be/x", false},
        {"https://vimeo.com/123", false},
        {"   ", false},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(UIHelper::isYoutubeUrl(QString::fromLatin1(text)), expected) << text;
    }
}

TEST(UIHelperYoutube, FindsTheVideoIdInEveryLinkForm)
{
    // A bare ID comes back as it is. In a link the ID ends at &, ?, # or a line feed, and the link
    // may stand inside other text. It needs its scheme, though: "youtu.be/dQw4w9WgXcQ" gives an
    // empty ID here, while isYoutubeUrl accepts it. Texts without an ID give an empty text, not an
    // error.
    const std::vector<std::pair<const char*, const char*>> cases = {
        {"", ""},
        {"dQw4w9WgXcQ", "dQw4w9WgXcQ"},
        {"https://www.youtube.com/watch?v=dQw4w9WgXcQ&t=10", "dQw4w9WgXcQ"},
        {"https://m.youtube.com/watch?v=dQw4w9WgXcQ", "dQw4w9WgXcQ"},
        {"https://www.youtube.com/watch?feature=player_embedded&v=dQw4w9WgXcQ", "dQw4w9WgXcQ"},
        {"https://youtu.be/dQw4w9WgXcQ?si=abc", "dQw4w9WgXcQ"},
        {"https://www.youtube.com/embed/dQw4w9WgXcQ#t=5", "dQw4w9WgXcQ"},
        {"https://www.youtube-nocookie.com/embed/dQw4w9WgXcQ", "dQw4w9WgXcQ"},
        {"https://www.youtube.com/live/dQw4w9WgXcQ?feature=share", "dQw4w9WgXcQ"},
        {"https://youtube.com/v/dQw4w9WgXcQ", "dQw4w9WgXcQ"},
        {"https://youtube.com/e/dQw4w9WgXcQ", "dQw4w9WgXcQ"},
        {"https://www.youtube.com/user/Someone#p/u/1/dQw4w9WgXcQ", "dQw4w9WgXcQ"},
        {"see https://youtu.be/dQw4w9WgXcQ\nnext line", "dQw4w9WgXcQ"},
        {"youtu.be/dQw4w9WgXcQ", ""},
        {"https://vimeo.com/123456789", ""},
    };
    for (const auto& [text, id] : cases) {
        EXPECT_EQ(UIHelper::getVideoIdFromYoutubeUrl(QString::fromLatin1(text)), QString::fromLatin1(id)) << text;
    }
}

TEST(UIHelperYoutube, ThumbnailOfAnIdIsItsLargestImage)
{
    // A text that is already a web address is returned unchanged, and an empty one stays empty
    // instead of giving an address without an ID. Anything else is percent-encoded as one path
    // segment: the slashes of "a/../b" become %2F, so they cannot change the path.
    const std::vector<std::pair<const char*, const char*>> cases = {
        {"", ""},
        {"dQw4w9WgXcQ", "https://img.youtube.com/vi/dQw4w9WgXcQ/maxresdefault.jpg"},
        {"https://cdn.example.com/x.jpg", "https://cdn.example.com/x.jpg"},
        {"a/../b", "https://img.youtube.com/vi/a%2F..%2Fb/maxresdefault.jpg"},
    };
    for (const auto& [text, thumbnail] : cases) {
        EXPECT_EQ(UIHelper::getThumbnail(QString::fromLatin1(text)), QString::fromLatin1(thumbnail)) << text;
    }
}

} // namespace
