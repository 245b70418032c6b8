#pragma once

#include "app/blocs/subjective_test_attempt/subjective_test_attempt_state.h"
#include "app/models/courses/all_course_data.h"
#include "app/models/downloads/course_wise_download_data.h"
#include "app/models/tests/test_pdf_data.h"
#include "app/models/tests/test_series_data.h"
#include "app/ui/observable_value.h"
#include "toolkit/bloc/subscription.h"

#include <QPointer>
#include <QString>
#include <QWidget>

#include <qcoro/qcorotask.h>

#include <optional>

class LinesTextBox;
class QLabel;
class SubjectiveAttemptOfTest;

namespace subjective_test_parts {
class PageStack;
}

// The tabs of a subjective test answered as typed text or as one PDF sheet:
// the question paper to view and download, the answer form (or, once
// submitted, the submitted page with View and Reattempt), and the result.
// The typed solution, the picked file and the remarks live as long as the
// body, whichever tab is shown.
class SubjectiveTestViewBody final : public QWidget {
    Q_OBJECT

public:
    struct Properties {
        // Both required and outliving the body: the screen's tab selection
        // and its test's attempt states.
        ObservableValue<int>* tabSelection = nullptr;
        SubjectiveAttemptOfTest* attempt = nullptr;
        std::optional<AllCourseData> course;
        TestPDFData test;
        std::optional<TestSeriesData> series;
    };

    explicit SubjectiveTestViewBody(Properties properties, QWidget* parent = nullptr);
    ~SubjectiveTestViewBody() override;
    Q_DISABLE_COPY_MOVE(SubjectiveTestViewBody)

    // The grouping the PDF viewer files downloads under: the course's, else
    // the series', else "Others".
    [[nodiscard]] const CourseWiseDownloadData& courseWiseDownloadData() const { return m_grouping; }

private:
    [[nodiscard]] QWidget* buildDownloadPageView();
    [[nodiscard]] QWidget* buildAnswerSubmissionWidget();
    [[nodiscard]] QWidget* buildTestSubmittedPageView(const SubjectiveTestAttemptLoaded& loaded);
    void showUploadPage(const SubjectiveTestAttemptState& state);
    // Shows why the window refuses an answer now; true when it allows one.
    [[nodiscard]] bool canAttempt();
    QCoro::Task<> pickFile();
    QCoro::Task<> submitAnswer();
    void openInViewer(const QString& link);

    Properties m_properties;
    CourseWiseDownloadData m_grouping;
    subjective_test_parts::PageStack* m_tabs = nullptr;
    subjective_test_parts::PageStack* m_uploadPages = nullptr;
    QWidget* m_submittedSlot = nullptr;
    QPointer<LinesTextBox> m_solution;
    QPointer<LinesTextBox> m_remarks;
    QPointer<QLabel> m_fileNameLabel;
    std::optional<QString> m_pickedFile;
    QString m_fileName;
    bool m_submitting = false;
    tk::Subscription m_tabSubscription;
    tk::Subscription m_attemptSubscription;
};
