#pragma once

#include "app/models/courses/all_course_data.h"

#include <QString>

#include <functional>
#include <optional>

class QWidget;
struct CourseLiveData;
struct CourseRecordData;

// A PDF a class card hands to the viewer, its link already deciphered.
struct PdfToOpen {
    // The download grouping: the course when the card has one, else a
    // grouping named only by `groupType` (the item's course id).
    std::optional<AllCourseData> course;
    QString groupType;
    QString title;
    QString id;
    QString link;
    QString saveFlag;
    // None for the designs that pass no summary.
    std::optional<QString> summaryLink;
};

// What the class cards' taps hand their record to. standard() opens the
// app's own flows (their placeholders while not built); tests put
// recorders in shared()'s place and restore it.
struct ClassCardOpeners {
    std::function<void(const QWidget*, const CourseLiveData&, bool isFolderCourse)> liveClass;
    std::function<void(const QWidget*, const CourseRecordData&, const AllCourseData&, bool isFolderCourse)>
        recordedVideo;
    std::function<void(const QWidget*, bool purchased, QString testId, QString image)> test;
    std::function<void(const QWidget*, QString quizId, QString title)> quiz;
    std::function<void(const QWidget*, QString link, QString title)> youtube;
    std::function<void(const QWidget*, const PdfToOpen&)> pdf;
    std::function<void(const QWidget*, QString text)> message;

    [[nodiscard]] static ClassCardOpeners standard();
    // What the cards use now; standard() until a test replaces it.
    [[nodiscard]] static ClassCardOpeners& shared();
};
