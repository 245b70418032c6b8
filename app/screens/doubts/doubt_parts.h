#pragma once

#include <QDateTime>
#include <QString>

#include <any>
#include <functional>

class QWidget;

// What the doubt card, the comment card and the doubt header of the comment
// page share.
class QLayout;

namespace doubt_parts {

// The author row: a black round avatar with the first letter of `userName`
// in upper case, the name, a small grey dot and how long ago `postedAt` was;
// with `onDelete`, a grey delete button at the right end (its object name
// `deleteName`) that runs it.
[[nodiscard]] QWidget* authorRow(const QString& userName, const QDateTime& postedAt,
                                 std::function<void()> onDelete = {},
                                 const QString& deleteName = QStringLiteral("doubtDeleteButton"));

// The author row's avatar alone, as the ask form shows it.
[[nodiscard]] QWidget* avatar(const QString& userName);

// The light grey chip naming the teacher a doubt is addressed to.
[[nodiscard]] QWidget* teacherChip(const QString& teacherName);

// A doubt's question text: 15 points, semibold.
[[nodiscard]] QWidget* doubtText(const QString& text);

// The picture at `imageUrl`, 16:9 at the width given, cropped to fill, with
// rounded corners and a round full-screen button at its top right.
[[nodiscard]] QWidget* picture(const QString& imageUrl);

// The chosen picture file at `path`, cropped to fill, with rounded corners:
// at 16:9 on the width given, or in the box its caller fixes.
[[nodiscard]] QWidget* localPicture(const QString& path);

// A chosen picture's preview named `name`: the file at `path` as
// localPicture, under a small round remove button at its top right (a white
// close icon over a translucent white circle of `removeSide` points) that
// runs `onRemove`.
[[nodiscard]] QWidget* picturePreview(const QString& name, const QString& path, int removeSide,
                                      std::function<void()> onRemove);

// Takes every item out of `layout`, its widgets deleted later.
void clearLayout(QLayout* layout);

// Pops the route on top of `content`'s navigator with `result` when that
// route holds `content` (a sheet, once its work ends): never a route that
// has come over it meanwhile.
void closeRouteOf(const QWidget* content, std::any result = {});

} // namespace doubt_parts
