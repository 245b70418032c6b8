#pragma once

#include "app/screens/test_series/series_opening.h"
#include "toolkit/widgets/screen.h"

#include <QString>

#include <memory>

// The four lists of test series on the shared test series controller. Each
// build of a list sends its stored-list event and its server event, so the
// stored list shows at once and the server's replaces it; a failed server
// request leaves the stored list (or the spinner) on screen. Every non-empty
// list a screen shows is stored in its key, unfiltered; what passes the
// screen's filters is shown as series cards, and a tap opens the series
// through its subjects behind the "Please wait..." loader.
class TestSeriesList : public tk::Screen {
    Q_OBJECT

public:
    // What tells the lists apart.
    struct Rules;

    ~TestSeriesList() override;
    Q_DISABLE_COPY_MOVE(TestSeriesList)

protected:
    explicit TestSeriesList(Rules rules, QWidget* parent = nullptr);

    [[nodiscard]] QWidget* build() override;
    // The page around the list area.
    [[nodiscard]] virtual QWidget* frame(QWidget* listArea) = 0;

private:
    [[nodiscard]] QWidget* listArea(const TestSeriesState& state);
    [[nodiscard]] QWidget* shownList(const QList<TestSeriesData>& series);

    std::unique_ptr<const Rules> m_rules;
    SeriesOpening m_opening;
};

// Every series for sale, titled "Tests": priced above 0 (or "-3") and
// holding tests; their push topics are kept.
class AllTestSeries final : public TestSeriesList {
    Q_OBJECT

public:
    explicit AllTestSeries(QWidget* parent = nullptr);

protected:
    [[nodiscard]] QWidget* frame(QWidget* listArea) override;
};

// The series the user owns, as a tab page without a frame; their push topics
// are kept. The app's own API root comes back when the page is made.
class MyTestSeries final : public TestSeriesList {
    Q_OBJECT

public:
    explicit MyTestSeries(QWidget* parent = nullptr);

protected:
    [[nodiscard]] QWidget* frame(QWidget* listArea) override;
};

// The live series; `title` only names the empty list ("No " and the title).
class LiveTestSeries final : public TestSeriesList {
    Q_OBJECT

public:
    explicit LiveTestSeries(QString title, QWidget* parent = nullptr);

protected:
    [[nodiscard]] QWidget* frame(QWidget* listArea) override;
};

// The free (previous-year) series with timed tests, under `title`; without
// a frame when the title is blank.
class PreviousYear final : public TestSeriesList {
    Q_OBJECT

public:
    explicit PreviousYear(QString title, QWidget* parent = nullptr);

protected:
    [[nodiscard]] QWidget* frame(QWidget* listArea) override;

private:
    QString m_title;
};

// The tests tile's screen: the all-tests list.
class TestSeriesWithTab final : public tk::Screen {
    Q_OBJECT

public:
    explicit TestSeriesWithTab(QWidget* parent = nullptr);
    Q_DISABLE_COPY_MOVE(TestSeriesWithTab)

protected:
    [[nodiscard]] QWidget* build() override;
};
