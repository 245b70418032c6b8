#pragma once

#include "app/models/courses/all_course_data.h"
#include "app/models/courses/course_record_data.h"
#include "app/models/downloads/course_wise_download_data.h"

#include <QString>
#include <QVariantMap>

#include <functional>
#include <optional>

class QWidget;
struct CourseRemoteConfig;
struct OpenPdfState;

// The parts the recorded players place beside or under their video: the
// action chips, the time left of the view limit and the PDF panel.
namespace player_panel {

// A member of a content item as the server sent it, as text; null as the
// empty text.
[[nodiscard]] QString recordText(const tk::Json& value);

// Which action chips the panel shows.
struct ChipPlan {
    // "Download Video", first in the row.
    bool downloadVideo = false;
    bool viewPdf = false;
    bool attemptQuiz = false;
    bool markAsComplete = false;
    friend bool operator==(const ChipPlan&, const ChipPlan&) = default;
};

// The chips for the course section of the configuration (none when none is
// cached) and the content item: "View PDF" when the section opens PDFs below
// videos and the item has one, "Attempt Quiz" for an item with a quiz, and
// the mark-as-complete button when `markable` and the section switches it on.
[[nodiscard]] ChipPlan chipPlan(const CourseRemoteConfig* course, const CourseRecordData* record, bool markable);

struct ChipActions {
    std::function<void()> downloadVideo;
    std::function<void()> viewPdf;
    std::function<void()> attemptQuiz;
};

// The chips of `plan` in a row that scrolls sideways; `record` and `course`
// are given whenever the plan holds the mark-as-complete button.
[[nodiscard]] QWidget* chipRow(const ChipPlan& plan, const ChipActions& actions, const CourseRecordData* record,
                               const AllCourseData* course);

// `panel` with the AI-summary button of `summary` over it, `lift` above its
// bottom at `alignment` (left or centred); `panel` alone for a blank summary.
[[nodiscard]] QWidget* withSummaryButton(QWidget* panel, const QString& summary, int lift, Qt::Alignment alignment);

// The clock and the grey "Time Left : " line, centred.
[[nodiscard]] QWidget* timeLeftRow(const QString& timeLeft);

// Where the PDF viewer files a download: the course, or "Others".
[[nodiscard]] CourseWiseDownloadData downloadGrouping(const std::optional<AllCourseData>& course);

// The item's PDF to open: the one it has, or, when it has both, the one the
// user picks in the PDF sheet over `context`. `open` gets whether it is the
// second.
void choosePdf(QWidget* context, const CourseRecordData& record, const std::function<void(bool second)>& open);

// Opens the item's quiz over `context`.
void attemptQuiz(const QWidget* context, const CourseRecordData& record);

// The PDF viewer of the state's link, deciphered, with a back arrow over its
// top-left corner that runs `onBack`. Named `<namePrefix>PdfPanel`, its arrow
// `<namePrefix>PdfBack`. Without a record (a PDF left open by an earlier
// player) the title and id are empty.
[[nodiscard]] QWidget* pdfPanel(const OpenPdfState& state, const CourseWiseDownloadData& grouping,
                                const CourseRecordData* record, const std::function<void()>& onBack,
                                const QString& namePrefix);

} // namespace player_panel
