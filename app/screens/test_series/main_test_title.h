#pragma once

#include "app/models/configuration/configured_tab.h"
#include "app/models/configuration/test_remote_config.h"
#include "toolkit/widgets/screen.h"

#include <QList>
#include <QString>

#include <memory>
#include <optional>

struct TestSeriesData;
struct TestTitleResponseModel;
struct TestTitleLoaded;

// The tests of one series, narrowed to one subject, on the tabs the remote
// configuration orders and names: timed tests, PDF and OMR tests,
// subjective tests and the series' Telegram groups. Each opening asks the
// app-wide TestTitleBloc for the list; the screen then shows whatever the
// controller's latest state is, so a result dialog's refresh updates it in
// place. Until a list has loaded (a failed load included) it shows the
// loading view.
class MainTestTitle final : public tk::Screen {
    Q_OBJECT

public:
    using Tab = ConfiguredTab<TestRemoteConfig::Tab>;

    MainTestTitle(QString logo, QString title, const TestSeriesData& series, QString subjectId, bool fromTestPass,
                  QWidget* parent = nullptr);
    ~MainTestTitle() override;
    Q_DISABLE_COPY_MOVE(MainTestTitle)

    // The tabs the reply fills, in order: each configured tab whose list has
    // tests (Telegram when switched on), sorted by position; a series whose
    // "is_paid" is "0" always has the tests tab, first when it had to be
    // added.
    [[nodiscard]] static QList<Tab> populateTabs(const TestTitleResponseModel& response,
                                                 const std::optional<TestRemoteConfig>& config,
                                                 const TestSeriesData& series);

    // A longer series title runs sideways in the tab header.
    static constexpr qsizetype kStillTitleLength = 55;

protected:
    [[nodiscard]] QWidget* build() override;

private:
    [[nodiscard]] QWidget* loaded(const TestTitleLoaded& state);
    [[nodiscard]] QWidget* tabScreen(TestRemoteConfig::Tab tab, const TestTitleResponseModel& response);
    [[nodiscard]] QWidget* standardPage(QWidget* body) const;

    QString m_logo;
    QString m_title;
    std::unique_ptr<TestSeriesData> m_series;
    QString m_seriesId;
    QString m_subjectId;
    bool m_fromTestPass;
};
