#pragma once

#include "app/models/courses/all_course_data.h"
#include "app/models/tests/test_pdf_data.h"
#include "app/models/tests/test_series_data.h"
#include "app/ui/observable_value.h"
#include "toolkit/widgets/screen.h"

#include <memory>
#include <optional>

class SubjectiveAttemptOfTest;

// The page of one subjective test: its title in the app bar and a white
// card with the figures "Questions", "Marks" and "Minutes", then either the
// question-and-answer form or the tab row over the tabs of a typed or PDF
// answer. The tab selection starts at the first tab each time.
class SubjectiveTestView final : public tk::Screen {
    Q_OBJECT

public:
    struct Properties {
        std::optional<AllCourseData> course;
        TestPDFData test;
        std::optional<TestSeriesData> series;
    };

    explicit SubjectiveTestView(Properties properties, QWidget* parent = nullptr);
    ~SubjectiveTestView() override;
    Q_DISABLE_COPY_MOVE(SubjectiveTestView)

protected:
    [[nodiscard]] QWidget* build() override;

private:
    [[nodiscard]] QWidget* buildHeader() const;

    Properties m_properties;
    ObservableValue<int> m_tabSelection{0};
    std::unique_ptr<SubjectiveAttemptOfTest> m_attempt;
};
