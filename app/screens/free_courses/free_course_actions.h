#pragma once

#include <QString>

#include <optional>

class QWidget;
struct FreeCourseLiveUpcomingData;
struct FreeCourseRecordedData;

// What the free-class cards open, on the navigator nearest to `context`.
// Links arrive enciphered; one that does not decipher opens nothing and
// shows nothing. Parts not built yet open their placeholders.
namespace free_course_actions {

// The plain text of a protected link; none when it does not decipher.
[[nodiscard]] std::optional<QString> decipheredLink(const QString& link);
// Whether a deciphered link is on the Vimeo service.
[[nodiscard]] bool isVimeoLink(const QString& link);
// The card picture: the thumbnail, or for a blank one the video picture of
// the deciphered video link.
[[nodiscard]] QString cardPicture(const QString& thumbnail, const QString& fileLink);

// "Watch " of a live class: a Vimeo link in the in-app page, any other in
// the YouTube player.
void watchLive(const QWidget* context, const FreeCourseLiveUpcomingData& item);
// "Watch " of a recorded class: no video link plays the hosted file in the
// recorded player; then as a live class.
void watchRecorded(const QWidget* context, const FreeCourseRecordedData& item);

// What "View PDF" opens the PDF viewer with.
struct PdfToView {
    QString id;
    QString title;
    QString thumbnail;
    // Enciphered.
    QString ypdfLink;
    QString saveFlag;
};
void viewPdf(const QWidget* context, const PdfToView& pdf);

// The PDF of a live or recorded free class.
template<typename FreeClass>
[[nodiscard]] PdfToView pdfOf(const FreeClass& item)
{
    return {.id = item.id,
            .title = item.title,
            .thumbnail = item.thumbnail,
            .ypdfLink = item.ypdfLink,
            .saveFlag = item.saveFlag};
}

} // namespace free_course_actions
