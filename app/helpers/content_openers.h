#pragma once

#include <QString>

#include <qcoro/qcorotask.h>

#include <functional>

class QWidget;
struct AllCourseData;
struct CourseRecordData;

// What the content router hands each kind of item to, with the values the
// router has already read and deciphered. standard() opens the app's own
// screens; tests put recorders in their place.
struct ContentOpeners {
    // Saves a document; throws UserCancelledExportException when the user
    // dismisses the save dialog.
    std::function<QCoro::Task<>(const QWidget*, QString fileName, QString url)> exportDocument;
    std::function<void(const QWidget*, const CourseRecordData&, const AllCourseData&, QString link)> pdf;
    std::function<void(const QWidget*, const CourseRecordData&, const AllCourseData&)> video;
    std::function<void(const QWidget*, QString url)> webView;
    std::function<void(const QWidget*, QString url)> browser;
    std::function<void(const QWidget*, bool purchased, QString testId, QString thumbnail)> test;
    std::function<void(const QWidget*, QString imageUrl, QString title)> image;
    std::function<QCoro::Task<>(const QWidget*, QString quizId, QString title)> quiz;
    std::function<void(const QWidget*, const AllCourseData&, QString testId)> subjectiveTest;
    std::function<QCoro::Task<>(const QWidget*, QString testId)> omrTest;
    // `chooseScreen`: the flavor's sub-folder screen (StyleHelper), else the
    // plain one; `replace`: it takes the place of the current page.
    std::function<void(const QWidget*, const CourseRecordData& folder, const AllCourseData&, bool chooseScreen,
                       bool replace)>
        folder;
    std::function<void(const QWidget*, QString text)> message;
    std::function<QCoro::Task<>(const QWidget*, QString text)> dialog;

    [[nodiscard]] static const ContentOpeners& standard();
};
