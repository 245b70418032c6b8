#pragma once

#include "toolkit/widgets/screen.h"

#include <QList>
#include <QString>

#include <memory>
#include <optional>

struct TestSeriesData;
struct TestSeriesSubjectDataModel;

// The subjects of a series with more than one, under the series' title; a
// subject opens the series' tests for it. The plain look is a grid of
// subject cards; the test-pass look a header card with the series' logo,
// title and features, "Mock Tests", and a list of test-pass subject cards.
// Both wait for the stored remote configuration (a spinner while there is
// none), which may hide the uncategorised subject ("-1").
class TestSeriesSubjects final : public tk::Screen {
    Q_OBJECT

public:
    TestSeriesSubjects(QString logo, QString title, const TestSeriesData& series,
                       QList<TestSeriesSubjectDataModel> subjects, bool isTestPass, QWidget* parent = nullptr);
    ~TestSeriesSubjects() override;
    Q_DISABLE_COPY_MOVE(TestSeriesSubjects)

    // `subjects` without the uncategorised subject when the configuration's
    // SHOW_UNCATEGORIZED_SUBJECT is "0", else unchanged.
    [[nodiscard]] static QList<TestSeriesSubjectDataModel>
    shownSubjects(QList<TestSeriesSubjectDataModel> subjects, const std::optional<QString>& showUncategorized);

protected:
    [[nodiscard]] QWidget* build() override;

private:
    [[nodiscard]] QWidget* subjectGrid(const QList<TestSeriesSubjectDataModel>& subjects);
    [[nodiscard]] QWidget* testPassBody(QWidget* subjectList) const;
    [[nodiscard]] QWidget* testPassSubjects(const QList<TestSeriesSubjectDataModel>& subjects);
    void openSubject(const TestSeriesSubjectDataModel& subject);

    QString m_logo;
    QString m_title;
    std::unique_ptr<TestSeriesData> m_series;
    QList<TestSeriesSubjectDataModel> m_subjects;
    bool m_isTestPass;
};
