#pragma once

#include <QList>
#include <QString>
#include <QWidget>

struct OverviewEntity;
struct RankData;
struct TestTitleData;

// "Question Stats", the first card of the new result screen: the statistic
// tiles, a doughnut of the question counts with its legend, the solution
// image and the solution buttons the test record offers.
class QuestionStats final : public QWidget {
    Q_OBJECT

public:
    struct Tile {
        QString label;
        QString value;
        // An asset path, "assets/images/result_score.png".
        QString icon;
        friend bool operator==(const Tile&, const Tile&) = default;
    };

    // `rank` is null for a test without rank data (the test maker's).
    QuestionStats(const OverviewEntity& overview, const RankData* rank, const TestTitleData& test,
                  QWidget* parent = nullptr);
    Q_DISABLE_COPY_MOVE(QuestionStats)

    // The tiles shown, in order: "Your Score"; "Rank" with rank data and
    // "show_rank" on; "Percentile" with rank data; "Correct", "Incorrect",
    // "Unattempted", "Accuracy".
    [[nodiscard]] static QList<Tile> tiles(const OverviewEntity& overview, const RankData* rank,
                                           const TestTitleData& test);
};
