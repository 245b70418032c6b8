#pragma once

#include "app/screens/test_series/subjects_request.h"
#include "toolkit/widgets/screen.h"

#include <QString>

#include <memory>

struct TestSeriesData;

// A series known only by its id (a home banner, a tapped notification): the
// series is asked for, then its subjects, and the screen gives its place to
// the series' tests (one subject) or its subjects screen (several), so going
// back returns to where the id came from. Meanwhile the page follows the
// shared controller's subject states: the spinner, "No Data" for an unknown
// series or one without subjects, or a failure's message.
class TestSeriesById final : public tk::Screen {
    Q_OBJECT

public:
    explicit TestSeriesById(QString id, QWidget* parent = nullptr);
    ~TestSeriesById() override;
    Q_DISABLE_COPY_MOVE(TestSeriesById)

protected:
    [[nodiscard]] QWidget* build() override;

private:
    void seriesAnswered(const TestSeriesState& answer);
    void subjectsAnswered(const TestSeriesState& answer);

    QString m_id;
    // The series that came by id.
    std::unique_ptr<TestSeriesData> m_testSeriesData;
    SubjectsRequest m_seriesRequest;
    SubjectsRequest m_subjectsRequest;
};
