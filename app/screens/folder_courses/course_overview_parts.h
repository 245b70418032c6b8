#pragma once

#include <QString>

class QLabel;
class QWidget;

// The parts both course overview designs are made of.
namespace course_overview_parts {

// The course's promotional video at 16:9: its thumbnail as a cover with a
// play mark, replaced by the inline player on a tap, so nothing of the
// player loads before the student asks for it.
[[nodiscard]] QWidget* demoVideo(const QString& videoUrl, const QString& thumbnail);
// A bold heading of `size`.
[[nodiscard]] QLabel* heading(const QString& text, int size);
// A label struck through, in grey.
[[nodiscard]] QLabel* struckText(const QString& text);
// `text` in a rounded pill of `background`, in white.
[[nodiscard]] QLabel* pill(const QString& text, quint32 background);

} // namespace course_overview_parts
