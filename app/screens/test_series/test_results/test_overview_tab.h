#pragma once

#include <QList>
#include <QString>
#include <QWidget>

#include <memory>

struct OverviewEntity;
struct RankData;
struct TestTitleData;

// The first tab of the classic result screen, scrolling as a whole: the
// "Question Stats" card (stats rows, "Share", the solution image and
// buttons, the column graph), the time card, and "Section Stats" with a
// card per section. It makes no server call.
class TestOverviewTab final : public QWidget {
    Q_OBJECT

public:
    struct Row {
        // The badge's picture: the common image named by the key.
        QString iconKey;
        QString label;
        QString value;
        friend bool operator==(const Row&, const Row&) = default;
    };

    // `rank` is null for a test without rank data.
    TestOverviewTab(const OverviewEntity& overview, const RankData* rank, const TestTitleData& test,
                    QWidget* parent = nullptr);
    Q_DISABLE_COPY_MOVE(TestOverviewTab)

    // The stats rows, in order; "Rank" unless the record's "show_rank" is
    // "0".
    [[nodiscard]] static QList<Row> rows(const OverviewEntity& overview, const RankData* rank,
                                         const TestTitleData& test);
    // What "Share" shares: one line with the test's title and the score.
    [[nodiscard]] static QString shareText(const OverviewEntity& overview, const TestTitleData& test);

private:
    [[nodiscard]] QWidget* questionStatsCard(const OverviewEntity& overview, const RankData* rank,
                                             const TestTitleData& test);
    [[nodiscard]] QWidget* buildShareButton(const QString& text);
    [[nodiscard]] QWidget* solutionButtons(const TestTitleData& test);
};
