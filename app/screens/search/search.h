#pragma once

#include "app/models/courses/all_course_data.h"
#include "app/models/library/search_product_model.h"
#include "app/models/tests/test_series_data.h"
#include "toolkit/widgets/screen.h"

#include <QList>

#include <memory>
#include <optional>

class QLineEdit;
class SearchBloc;
class SubjectsRequest;
struct SearchLoaded;

// The app-wide search: the term typed in the app bar's field is sent on the
// keyboard's search action (an empty one too), and the results show in one
// tab per kind that has any, largest first. Each result is drawn with its
// own feature's card. A tapped test series asks the root test-series
// controller for its subjects behind a loader, then opens its tests (one
// subject) or its subject list. A failed search shows the offline panel and
// keeps the typed text for another try.
class Search final : public tk::Screen {
    Q_OBJECT

public:
    explicit Search(QWidget* parent = nullptr);
    ~Search() override;
    Q_DISABLE_COPY_MOVE(Search)

    [[nodiscard]] SearchBloc& bloc() const { return *m_bloc; }
    // Sends the field's text.
    void performSearch();
    void openTestSeries(const TestSeriesData& series);

protected:
    [[nodiscard]] QWidget* build() override;

private:
    [[nodiscard]] QWidget* appBar();
    [[nodiscard]] QWidget* results(const SearchLoaded& loaded);

    std::unique_ptr<SearchBloc> m_bloc;
    std::unique_ptr<SubjectsRequest> m_subjects;
    QLineEdit* m_field = nullptr;
    QList<AllCourseData> m_courses;
    QList<TestSeriesData> m_testSeries;
    QList<SearchProductModel> m_products;
    QList<AllCourseData> m_folderCourses;
    // Outlives the page until the next tap replaces it.
    std::optional<TestSeriesData> m_tappedSeries;
};
