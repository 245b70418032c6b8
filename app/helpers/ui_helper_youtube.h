#pragma once

#include <QString>

// Links to YouTube videos that courses embed. A null text counts as blank.
namespace UIHelper {

// Whether the text looks like a YouTube link from its start: an optional
// scheme and "www" prefix, "youtube.com/" or "youtu.be/" (and a few similar
// forms the loose test lets through) and something after the slash.
[[nodiscard]] bool isYoutubeUrl(const QString& text);

// The video id of the first YouTube link in the text (watch, live, embed,
// short-link and similar forms); empty when there is none. Texts of fewer than
// 12 characters are taken as ids already and come back unchanged.
[[nodiscard]] QString getVideoIdFromYoutubeUrl(const QString& text);

// The largest thumbnail of a video id; a text with "http" in it is an image
// URL already and comes back unchanged; blank gives empty.
[[nodiscard]] QString getThumbnail(const QString& idOrUrl);

} // namespace UIHelper
