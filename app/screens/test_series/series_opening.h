#pragma once

#include "app/blocs/test_series/test_series_state.h"
#include "app/helpers/page_route.h"
#include "app/screens/test_series/subjects_request.h"

#include <QList>
#include <QString>

#include <functional>
#include <memory>

class QWidget;

// How a test series leads to its tests: through its subjects. One subject
// opens the series' tests for it, several the subjects screen; none, or a
// failed lookup, opens the tests of every subject ("-1").
namespace series_opening {

// The subject that stands for all of a series' tests.
inline const QString kAllSubjects = QStringLiteral("-1");

// The tests of `series` for `subjectId`.
void openTests(const QWidget* context, const TestSeriesData& series, const QString& subjectId, bool isTestPass,
               MoveToOptions options = {});
// The tests of the one subject, or the subjects screen for several.
void openSubjects(const QWidget* context, const TestSeriesData& series,
                  const QList<TestSeriesSubjectDataModel>& subjects, bool isTestPass, MoveToOptions options = {});

} // namespace series_opening

// What a tap on a series card does in the series lists and a course's tests
// tab: the series is remembered, its subjects are asked for, and the answer
// to that request (and no other screen's) opens them as above. The lists
// block the page with the "Please wait..." loader meanwhile and close it
// before opening. In the test-pass area the current API root moves to the
// test-pass root first, so the subjects and everything opened from them come
// from the test-pass API, in the test-pass look.
class SeriesOpening final {
public:
    enum class Loader { shown, none };
    enum class Area { app, testPass };
    // What opens a series' tests for one subject (or all, "-1"); the test
    // catalogue's tests screen unless another is given.
    using OpenTests =
        std::function<void(const QWidget* context, const TestSeriesData& series, const QString& subjectId)>;

    SeriesOpening(const QWidget* screen, Loader loader, Area area = Area::app, OpenTests openTests = {});
    ~SeriesOpening();
    Q_DISABLE_COPY_MOVE(SeriesOpening)

    void open(const TestSeriesData& series);
    [[nodiscard]] bool isTestPass() const { return m_area == Area::testPass; }

private:
    const QWidget* m_screen;
    Loader m_loader;
    Area m_area;
    OpenTests m_openTests;
    // The series tapped last.
    std::unique_ptr<TestSeriesData> m_selectedItem;
    SubjectsRequest m_request;
};
