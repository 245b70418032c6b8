#pragma once

#include "toolkit/widgets/screen.h"

#include <QString>

#include <memory>

class TestTitleBloc;
struct TestSeriesData;
struct TestTitleLoaded;

// The tests of one quiz series for one subject ("-1" for all), from a test
// list controller of its own, released with the page: a tab each for the
// timed, PDF and subjective tests the reply holds, in that order, under the
// series' title; the empty timed list without any. The loading view shows
// until a list has come (a failed load too).
class MainQuizTitle final : public tk::Screen {
    Q_OBJECT

public:
    MainQuizTitle(QString logo, QString title, const TestSeriesData& series, QString subjectId,
                  QWidget* parent = nullptr);
    ~MainQuizTitle() override;
    Q_DISABLE_COPY_MOVE(MainQuizTitle)

protected:
    [[nodiscard]] QWidget* build() override;

private:
    [[nodiscard]] QWidget* loaded(const TestTitleLoaded& state);

    QString m_logo;
    QString m_title;
    std::unique_ptr<TestSeriesData> m_series;
    QString m_seriesId;
    QString m_subjectId;
    std::unique_ptr<TestTitleBloc> m_bloc;
};
