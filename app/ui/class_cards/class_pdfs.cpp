#include "app/ui/class_cards/class_pdfs.h"

#include "app/helpers/bottom_sheet_helper.h"
#include "app/helpers/cipher_error.h"
#include "app/helpers/security.h"
#include "app/helpers/ui_helper_noe.h"
#include "app/models/courses/course_record_data.h"
#include "app/models/courses/course_text.h"
#include "app/models/live/course_live_data.h"
#include "app/ui/pdf_option_bottom_sheet.h"
#include "toolkit/navigation/navigator.h"

#include <QPointer>

bool ClassPdfs::hasFirst() const
{
    return !UIHelper::isStringNOE(firstLink);
}

bool ClassPdfs::hasSecond() const
{
    return !UIHelper::isStringNOE(secondLink);
}

namespace {

// Live classes and content items name their PDFs alike.
template<typename Record>
ClassPdfs pdfsOfRecord(const Record& record, const std::optional<AllCourseData>& course)
{
    return {.course = course,
            .groupType = courseText(record.courseId),
            .title = courseText(record.title),
            .id = courseText(record.id),
            .saveFlag = courseText(record.saveFlag),
            .firstLink = courseText(record.pdfLink),
            .secondLink = courseText(record.pdfLink2),
            .firstSummary = courseText(record.pdfSummaryLink),
            .secondSummary = courseText(record.pdf2SummaryLink)};
}

} // namespace

ClassPdfs ClassPdfs::of(const CourseLiveData& liveClass)
{
    return pdfsOfRecord(liveClass, std::nullopt);
}

ClassPdfs ClassPdfs::of(const CourseRecordData& item, const std::optional<AllCourseData>& course)
{
    return pdfsOfRecord(item, course);
}

namespace class_pdfs {

void open(const QWidget* context, const ClassPdfs& pdfs, bool second)
{
    ClassCardOpeners& openers = ClassCardOpeners::shared();
    PdfToOpen pdf{.course = pdfs.course,
                  .groupType = pdfs.groupType,
                  .title = pdfs.title,
                  .id = pdfs.id,
                  .saveFlag = pdfs.saveFlag};
    if (pdfs.withSummary)
        pdf.summaryLink = second ? pdfs.secondSummary : pdfs.firstSummary;
    try {
        pdf.link = Security::decrypt(second ? pdfs.secondLink : pdfs.firstLink);
    } catch (const CipherError& error) {
        openers.message(context, QString::fromUtf8(error.what()));
        return;
    }
    openers.pdf(context, pdf);
}

void showSheet(QWidget* card, const ClassPdfs& pdfs, bool actionsEnabled)
{
    const QPointer<QWidget> self = card;
    const auto action = [self, pdfs, actionsEnabled](bool second) {
        return [self, pdfs, actionsEnabled, second] {
            if (!actionsEnabled || !self)
                return;
            tk::Navigator::of(self).pop();
            open(self, pdfs, second);
        };
    };
    (void)BottomSheetHelper().showCustomBottomSheet(card, true, [pdfs, action] {
        return new PdfOptionBottomSheet(pdfs.hasFirst(), pdfs.hasSecond(), action(false), action(true));
    });
}

} // namespace class_pdfs
