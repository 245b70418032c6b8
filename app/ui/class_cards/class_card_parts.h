#pragma once

#include "app/config/style/text_style.h"
#include "toolkit/json/json_fwd.h"

#include <QString>

#include <functional>
#include <optional>

class QFont;
class QHBoxLayout;
class QLabel;
class QPainter;
class QRect;
class QVBoxLayout;
class QWidget;
struct AssetImage;
struct CourseLiveData;

// The parts the class cards are made of, and the rules they share.
namespace class_card_parts {

// A blank record value: absent, empty or only white space.
[[nodiscard]] bool isBlank(const tk::Json& value);
// An id that names something: not blank and not "-1".
[[nodiscard]] bool namesItem(const tk::Json& value);

// A live or upcoming class is open when it is bought or free.
[[nodiscard]] bool isLiveClassLocked(const CourseLiveData& liveClass);
// The picture of the default, Orlenby and Caddowmere live cards: the
// thumbnail as sent when the video id is a web address, else the thumbnail
// read as a YouTube id.
[[nodiscard]] QString liveCardPicture(const CourseLiveData& liveClass);

// The default design's measures, shared by the cards laid out with
// cardRow() and textColumn() and by a card that lays itself out.
inline constexpr int kCardPadding = 8;
inline constexpr int kPictureGap = 10;
inline constexpr int kLineGap = 6;
inline constexpr int kPictureWidth = 120;
inline constexpr int kPictureHeight = 68;
inline constexpr int kLockSize = 24;
inline constexpr double kCardRadius = 8;
inline constexpr double kPictureRadius = 6;
// The pixel size of a card's title (title()).
inline constexpr double kTitleSize = 15;
inline constexpr quint32 kCardEdge = 0xFFE0E0E0;

// How a card's picture is drawn.
struct Picture {
    QString url;
    int width = kPictureWidth;
    int height = kPictureHeight;
    bool locked = false;
    int lockSize = kLockSize;
    // An asset placed over the top-left corner (the live and upcoming tags).
    std::optional<QString> tagAsset;
    bool playCircle = false;
    // Shown instead of the app logo while the URL is blank.
    std::optional<QString> placeholderAsset;
};
[[nodiscard]] QWidget* picture(const Picture& look);

// The grey lock shown over a locked class's picture, `size` pixels square.
[[nodiscard]] QWidget* lockIcon(int size, QWidget* parent);
// The view-PDF icon, running `onTap`.
[[nodiscard]] QWidget* viewPdfIcon(std::function<void()> onTap);
// The size of the class cards' small text.
inline constexpr double kClassTextSize = 13;
// The height of a clock line of `text` in `font`, as clockLine() lays it out.
[[nodiscard]] int clockLineHeight(const QFont& font, const QString& text);
// Paints a clock line into `line` for a card that draws its own: the icon
// at the left, vertically centred, then `text` in `font` and `color`, cut
// at the line's end.
void paintClockLine(QPainter& painter, const QRect& line, const QString& text, const QFont& font, quint32 color);
// The clock icon and `text`, in `color`; framed in that colour when asked.
[[nodiscard]] QWidget* clockLine(const QString& text, quint32 color, bool framed = false);
// A card button with a play icon before its label, running `onTap`; dark
// (black) or in the flavor's primary colour.
[[nodiscard]] QWidget* watchButton(const QString& label, std::function<void()> onTap, bool dark = false);
// The title, cut with an ellipsis after `maxLines` lines.
[[nodiscard]] QWidget* title(const QString& text, int maxLines, bool bold = true);
// A grey text on one line.
[[nodiscard]] QLabel* greyText(const QString& text);
// `card`'s white rounded frame with a grey edge.
void paintFrame(QWidget* card);
// Frames `card` and gives it the row its picture and text column sit in.
[[nodiscard]] QHBoxLayout* cardRow(QWidget* card);
// The text column beside a card's picture.
[[nodiscard]] QVBoxLayout* textColumn();

} // namespace class_card_parts
