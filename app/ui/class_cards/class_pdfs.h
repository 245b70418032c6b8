#pragma once

#include "app/models/courses/all_course_data.h"
#include "app/ui/class_cards/class_card_openers.h"

#include <QString>

#include <optional>

class QWidget;
struct CourseLiveData;
struct CourseRecordData;

// The one or two PDFs of a class, as its card offers them: links still
// enciphered, deciphered only when one is opened.
struct ClassPdfs {
    std::optional<AllCourseData> course;
    QString groupType;
    QString title;
    QString id;
    QString saveFlag;
    QString firstLink;
    QString secondLink;
    QString firstSummary;
    QString secondSummary;
    // Some live designs hand the viewer no summary link.
    bool withSummary = true;

    [[nodiscard]] bool hasFirst() const;
    [[nodiscard]] bool hasSecond() const;
    [[nodiscard]] bool any() const { return hasFirst() || hasSecond(); }

    // A live class's PDFs, grouped under its course id.
    [[nodiscard]] static ClassPdfs of(const CourseLiveData& liveClass);
    // A content item's PDFs, grouped under `course` when given, else under
    // the item's course id.
    [[nodiscard]] static ClassPdfs of(const CourseRecordData& item, const std::optional<AllCourseData>& course);
};

namespace class_pdfs {

// Deciphers the chosen PDF's link and hands it to the viewer; a link that
// does not decipher shows the cipher's message and opens nothing.
void open(const QWidget* context, const ClassPdfs& pdfs, bool second);

// The option sheet with one action per PDF. An action closes the sheet and
// opens its PDF; while `actionsEnabled` is off it does nothing and the sheet
// stays.
void showSheet(QWidget* card, const ClassPdfs& pdfs, bool actionsEnabled);

} // namespace class_pdfs
